/*
 * Checks how server ticks are gathered, played and shown, first with single messages and then on a
 * live map. A tick may arrive in parts and plays only once it is whole and a newer whole tick has
 * come, so the tests send one more tick to make the one before it happen. The rest covers the
 * display clock that follows the ticks, bad records, changes of map during a build, culling, the
 * safe zone and the camera.
 */
#include "Global.h"
#include "common/NpcPlacement.h"
#include "engine/nodes/Stage.h"
#include "scene/CameraCtrl.h"
#include "scene/TickPlayback.h"
#include "scene/obj/Effect.h"
#include "support/OnMap.h"

namespace jade {
namespace {

class Ticks : public InWorld {
protected:
    /// Sends the records in parts of one each.
    void send(Tick tick, std::initializer_list<aoi::Record> records = {}) {
        // One record per part means that a tick with several records arrives in several messages
        // and must be put together. The wait then leaves time for playing.
        std::vector<ByteBuffer> bytes;
        for (const aoi::Record& record : records) bytes.push_back(aoi::writeRecord(record));
        for (const server::sceneSync& part : aoi::tickParts(tick, bytes, 1)) receive(part);
        wait(0.1);
    }
    static bool has(ObjId id) { return GameScene::current()->find(id) != nullptr; }
};

TEST_F(Ticks, PlayingStartsWithTheSecondWholeTickAndStaysOneBehind) {
    send(100, {monsterAt(7, 0, 0), monsterAt(8, 0, 0), aoi::Del{7}});
    // Tick 100 stands for 5 seconds, which is 20 ticks a second.
    EXPECT_DOUBLE_EQ(GameScene::current()->getRealtime(), 5);
    // This part announces more to come, so tick 101 is not whole yet and tick 100 has to wait as
    // well.
    receive(server::sceneSync{.frame = 101, .list = {aoi::writeRecord(monsterAt(9, 0, 0))}, .hasData = 1});
    wait(0.5);
    EXPECT_FALSE(has(8));

    // Completes tick 101 and thereby releases 100. Monster 7 was added and deleted within it, so 8
    // alone is seen, while 9 waits in 101.
    send(101);
    wait(0.5);
    EXPECT_FALSE(has(7));
    EXPECT_TRUE(has(8));
    EXPECT_FALSE(has(9));
    send(105);
    EXPECT_TRUE(has(9));
    // 102 to 104 were never sent. The clock passes over them and stops one short of 105.
    EXPECT_EQ(GameScene::current()->frame(), 104);
}

TEST_F(Ticks, AHugeJumpIsSteppedOverAndALateTickIsDropped) {
    // From here to the last tick are four thousand million steps, more than 32 bits of sign and
    // value can hold and far too many to walk through one by one.
    send(-2'000'000'000);
    send(0, {monsterAt(7, 0, 0)});
    send(2'000'000'000, {monsterAt(8, 0, 0)});
    EXPECT_TRUE(has(7));
    EXPECT_EQ(GameScene::current()->frame(), 1'999'999'999);
    // Tick 5 lies behind what was already played and is dropped. The tick after it is what lets
    // 2'000'000'000 play.
    send(5, {monsterAt(9, 0, 0)});
    send(2'000'000'001);
    EXPECT_TRUE(has(8));
    EXPECT_FALSE(has(9));
}

TEST(DisplayClock, ChasesTheNewestTick) {
    // ahead tells how far the clock stands past the newest tick, and expected where it stands
    // after the step, both counted from 100.
    struct Case {
        double ahead, deltaTime;
        bool isAheadGo;
        double maxDelay, expected;
    };
    // A frame of 0.2 counts as 0.05. Slightly ahead the clock runs at full speed, 0.004 + 0.02,
    // beyond that at half, 0.006 + 0.01; prediction allows more lead. At 1.5 ahead it returns to
    // the newest tick plus the frame, unless prediction meets a delay of 3500. Behind by 0.2 it
    // runs normally; behind by 0.3 it closes nine tenths of what is left, -0.28 to -0.028.
    for (const Case& each : std::initializer_list<Case>{
             {0, 0.2, false, 0, 0.05},
             {0.004, 0.02, false, 0, 0.024},
             {0.006, 0.02, false, 0, 0.016},
             {1.5, 0.02, false, 3500, 0.02},
             {0.008, 0.02, true, 200, 0.028},
             {0.02, 0.02, true, 200, 0.03},
             {1.5, 0.02, true, 3500, 1.52},
             {1.5, 0.02, true, 2500, 0.02},
             {-0.2, 0.02, false, 0, -0.18},
             {-0.3, 0.02, false, 0, -0.028},
         }) {
        const ClockStep step =
            stepDisplayClock(100 + each.ahead, 100, each.deltaTime, each.isAheadGo, each.maxDelay);
        EXPECT_NEAR(step.realtime - 100, each.expected, 1e-9) << each.ahead;
    }
}

using LiveScene = OnMap;

TEST_F(LiveScene, ABadRecordNeverStopsItsTick) {
    play(monsterAt(7, 50, 0), aoi::AddDrop{.id = 8, .itemId = "item_Back", .x = 10});
    ByteBuffer cutShort =
        aoi::writeRecord(aoi::Attr{7, {{aoi::AttrChangeEnum::hp, 1}, {aoi::AttrChangeEnum::maxHp, 99999}}});
    // The cut falls into the second attribute. The first is readable, but it must not be applied
    // either: the health stays 100.
    cutShort.pop_back();
    ticks.addBytes(cutShort);
    ticks.addBytes({});
    // A second object 7, a move for a drop, an unknown deletion and an object 0 are passed over
    // without an error. Names missing from the tables are reported. Monster 12 comes last and
    // shows that the tick was played to its end.
    play(monsterAt(7, 999, 0), aoi::State{8, aoi::StateBlock::at(500, 0)}, aoi::Del{99}, monsterAt(0, 0, 0),
         monsterAt(9, 0, 0, "nobody"), aoi::AddDrop{.id = 10, .itemId = "nothing"},
         aoi::AddCollect{11, "nowhere"}, monsterAt(12, 0, 0));

    EXPECT_EQ(object<ObjMonster>(7).hp(), 100);
    EXPECT_EQ(object<ObjMonster>(7).x, 50);
    EXPECT_EQ(scene().find(8)->x, 10);
    // The hero, 7, 8 and 12.
    EXPECT_EQ(scene().list().size(), 4u);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("tick record"), HasSubstr("tick record"), HasSubstr("nobody"),
                                      HasSubstr("nothing"), HasSubstr("nowhere")));
}

TEST_F(LiveScene, WhatIsOutOfViewMovesOnlyEveryTenthFrame) {
    play(monsterAt(7, 0, -100), monsterAt(8, 2000, 0));
    play(aoi::State{7, aoi::StateBlock::move(0, -100, 500, -100)},
         aoi::State{8, aoi::StateBlock::move(2000, 0, 2500, 0)});
    std::set<double> near, far;
    for (int count = 0; count < 30; ++count) {
        frame();
        near.insert(scene().find(7)->displayX);
        far.insert(scene().find(8)->displayX);
    }
    EXPECT_EQ(near.size(), 30u);
    // Thirty frames hold three updates; a fourth value appears if the starting place was seen
    // before the first of them.
    EXPECT_THAT(far.size(), testing::AnyOf(3u, 4u));
    EXPECT_FALSE(scene().find(8)->visible);
}

TEST_F(LiveScene, TicksASecondEntryAndALogoutMayComeDuringABuild) {
    const int townNpcs = std::ssize(npc::getMapNpcs(2));
    receive(server::sceneEnter{.mapId = 11, .objId = 5});
    ticks.add(humanAt(6, 0, 0));
    // The second entry arrives while the first map is still being built and replaces it. Monster 7
    // comes before the scene is ready and must be kept until then.
    receive(server::sceneEnter{.mapId = 2, .objId = 6});
    play(monsterAt(7, 0, 0));
    awaitScene(*this);
    wait(1);
    EXPECT_EQ(scene().mapId, 2);
    EXPECT_EQ(scene().npcList().size(), townNpcs);
    EXPECT_TRUE(scene().find(7));
    EXPECT_THAT(sent(), Contains(request::sceneEnterOk{}).Times(1));

    receive(server::sceneEnter{.mapId = 11, .objId = 5});
    Global::instance().exitScene();
    wait(1);
    // Leaving during the build must also keep its end from reporting an entry to the server.
    EXPECT_THAT(sent(), Not(Contains(request::sceneEnterOk{})));
}

TEST_F(LiveScene, ChangingMapsLeavesNothingBehind) {
    const auto visit = [&] {
        moveToMap(2);
        aoi::AddMonster monster = monsterAt(7, 50, 0);
        monster.buffs.effects = {11015};
        play(monster, aoi::AddMagic{8, 0, 0, 0, 104006},
             aoi::AddTomb{.id = 9, .reviveMonsterId = "monster_10001"},
             aoi::AddSkillMagic{.senderId = 7, .id = 25});
        moveToMap(1);
        // The skill's visual was still running when the map changed, so its place has to be given
        // back with the scene.
        EXPECT_EQ(scene().limitedEffects, 0);
        wait(1);
        return Stage::instance().nodeCount();
    };
    // The first visit may create nodes that are kept for reuse, so the comparison starts from the
    // second.
    visit();
    const int nodes = visit();
    EXPECT_EQ(visit(), nodes);
}

TEST_F(LiveScene, TheSafeZoneIsAnnouncedAtEntryAndAtItsBorder) {
    const GroundPoint safe = findCell(2, GROUND_SAFE), open = findCell(2, GROUND_OPEN);
    wait(5);
    moveToMap(2, static_cast<int>(safe.x), static_cast<int>(safe.z));
    EXPECT_THAT(toasts(), ElementsAre("进入安全区"));
    play(aoi::State{heroId(), aoi::StateBlock::at(open.x, open.z)});
    frame(5);
    EXPECT_THAT(toasts(), ElementsAre("进入安全区", "离开安全区"));
}

TEST_F(LiveScene, TheCameraStopsAtTheEdgeAndNeverShowsWhatIsCulled) {
    const MapModule& map = scene().mapConfig();
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        setScreen(width, height);
        // The lower right corner of the map, whose origin is in the middle. The camera cannot
        // follow that far, so the hero must appear in the corner of the screen.
        play(aoi::State{heroId(), aoi::StateBlock::at(map.width() / 2.0, -map.height() / 2.0)});
        const Vec2 corner = Stage::instance().screenSize() * Vec2(0.5f, -0.5f);
        EXPECT_LT(glm::length(CameraCtrl::worldToScreenPoint(hero().x, hero().z) - corner), 0.01f);
        // A point 70 beyond the side and 130 below the edge still counts as in view, because a
        // figure standing there can reach up into the picture.
        EXPECT_TRUE(CameraCtrl::canView(hero().x + 70, hero().z - 130));
    }
}

} // namespace
} // namespace jade
