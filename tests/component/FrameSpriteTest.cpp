/*
 * Drives a FrameSprite by hand and compares what it draws with what is expected. A recording
 * subclass stands in for the renderer: showFrame picks a frame from the loaded sheet and calls
 * onUpdateTexture when something has to be drawn, so the recorded names show redraws as well as
 * frames. A name is made of action, way and frame number.
 */
#include "component/FrameSprite.h"

#include "manager/AtlasManager.h"
#include "support/ResourceTest.h"

namespace jade {
namespace {

using testing::ElementsAre;

struct RecordingSprite : FrameSprite {
    void onUpdateTexture(const FrameInfo& frame, const FrameQuad& placed) override {
        drawn.push_back((placed.flip < 0 ? "mirrored " : "") + frame.name);
        quad = placed;
    }
    std::vector<std::string> drawn;
    FrameQuad quad;
};

class Frames : public ResourceTest {
protected:
    void load(const std::vector<std::string>& frames) {
        addAtlas("sheet", frames);
        sprite.info = AtlasManager::load("sheet");
    }
    RecordingSprite sprite;
};

TEST_F(Frames, LeftFacingWaysAreMirroredAroundTheMiddleOfTheUntrimmedFrame) {
    load({"1_2_0", "1_2_1", "1_6_0"});
    sprite.scale = 2;
    sprite.way = FrameSprite::wayToResWay(0);
    sprite.showFrame(0, false);
    sprite.showFrame(0, false);
    // The sheet has no frame 7, and the repeat before it changes nothing, so neither adds to the
    // list.
    sprite.showFrame(7, false);
    EXPECT_EQ(sprite.quad.center, Vec2(5, 8));
    EXPECT_EQ(sprite.quad.corners()[0], Vec2(-5, -3));
    EXPECT_EQ(sprite.viewHeight, 11);

    sprite.way = FrameSprite::wayToResWay(4);
    sprite.showFrame(0, false);
    EXPECT_EQ(sprite.quad.center, Vec2(-5, 8));
    // Mirroring negates x and leaves y: the centre goes from 5 to -5 and this corner from -5 to 5.
    EXPECT_EQ(sprite.quad.corners()[0], Vec2(5, -3));
    // With false, 1_2_0 was mirrored although the sheet has 1_6_0; with true, 1_6_0 itself is
    // drawn.
    sprite.showFrame(0, true);
    EXPECT_THAT(sprite.drawn, ElementsAre("1_2_0.png", "mirrored 1_2_0.png", "1_6_0.png"));
}

TEST_F(Frames, AFrameThatIsStoredTurnedIsDrawnUpright) {
    package->files["turned.json"] = R"({"meta":{"smartupdate":""},"frames":{
        "0_0_0.png":{"frame":{"x":2,"y":1,"w":10,"h":6},"rotated":false},
        "0_0_1.png":{"frame":{"x":2,"y":1,"w":10,"h":6},"rotated":true}}})";
    const AtlasInfo& info = *AtlasManager::load("turned");
    EXPECT_THAT(info.frame(0, 0, 0)->texels, ElementsAre(Vec2(2, 7), Vec2(2, 1), Vec2(12, 1), Vec2(12, 7)));
    // Stored turned, the 10 by 6 frame takes up 6 by 10 texels. The corners keep their order, so
    // the first, at 2, 7 when upright, is now at 2, 1.
    EXPECT_THAT(info.frame(0, 0, 1)->texels, ElementsAre(Vec2(2, 1), Vec2(8, 1), Vec2(8, 11), Vec2(2, 11)));
}

TEST_F(Frames, AStillIsDrawnAgainEveryTwoSecondsInItsOnlyActionAndWay) {
    load({"0_3_0"});
    sprite.way = 6;
    // Seconds 0 to 5 give draws at 0, 2 and 4. Way 6 falls back on way 3, the only one there.
    for (int second = 0; second <= 5; ++second, clock.advance(1)) sprite.showFrame(0, false);
    EXPECT_THAT(sprite.drawn, ElementsAre("0_3_0.png", "0_3_0.png", "0_3_0.png"));
}

TEST_F(Frames, FollowTheDisplayClock) {
    // The only frame is numbered 3, so the action counts as four frames, 0 to 3, of 0.1 s each
    // when it lasts 0.4 s.
    load({"1_0_3"});
    struct Case {
        bool isLoop;
        double totalTime, realtime;
        int frame;
        bool isFinished = false;
    };
    // Without a loop, time counts from 10 and the last frame stays; it is finished when the total
    // is passed, not when it is just reached. A loop ignores the start: 1.1 is two rounds of 0.4
    // and 0.3 more, so frame 3.
    for (const Case& each : std::vector<Case>{{false, 0.4, 9, 0},
                                              {false, 0.4, 10.1, 1},
                                              {false, 0.5, 10.5, 3},
                                              {false, 0.4, 10.41, 3, true},
                                              {false, 0, 10, 0},
                                              {true, 0.4, 1.1, 3},
                                              {true, 0.4, 1.2, 0},
                                              {true, 0.45, 1.2, 0}, // Whole emulated frames: still 0.4 s.
                                              {true, 0, 1.0 / 60, 1}}) {
        const auto next = sprite.getNextFrame(each.isLoop, 1, each.totalTime, each.realtime, 10);
        EXPECT_EQ(next.frame, each.frame) << each.totalTime << " at " << each.realtime;
        EXPECT_EQ(next.isFinished, each.isFinished) << each.totalTime << " at " << each.realtime;
    }
}

} // namespace
} // namespace jade
