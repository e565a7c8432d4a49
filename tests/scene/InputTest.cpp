/*
 * Feeds taps, presses, keys and steering to the map and compares the requests that come out.
 * Reading the requests also takes them away, so each expectation covers just what happened since
 * the previous reading, and the order of steps matters. Ticks are played in between to place
 * targets, move the hero or imitate a server that answers late.
 */
#include "Config.h"
#include "common/NpcPlacement.h"
#include "scene/CameraCtrl.h"
#include "scene/GameInput.h"
#include "scene/NetDelay.h"
#include "support/OnMap.h"

namespace jade {
namespace {

using aoi::StateBlock;

class MapInput : public OnMap {
protected:
    /// Open ground, away from the village's people.
    void SetUp() override {
        // Must be set before the base class runs its SetUp, which enters the map named here.
        newcomer.entry.mapId = 11;
        OnMap::SetUp();
    }
    /// The requests that came of input, without the latency meter's.
    std::vector<wire::Message> wishes() {
        std::vector<wire::Message> requests = sent();
        // The meter sends on its own schedule, which would upset the checks that list the exact
        // requests.
        std::erase_if(requests,
                      [](const wire::Message& request) { return request.name().starts_with("pf"); });
        return requests;
    }
};

TEST_F(MapInput, ATapWalksUnlessItIsOnTheUiOrEndsADrag) {
    tapGround(100.5, -20.5);
    // Coordinates are rounded down, not towards zero: -20.5 becomes -21.
    EXPECT_THAT(wishes(), ElementsAre(request::sceneMove{100, -21}));

    // A tap right after a skill is swallowed. The pause lets that pass, so that the second tap is
    // held back by the button alone.
    GameInput::instance().onUseSkill();
    tapGround(100, 0);
    wait(0.2);
    build(R"(<Button name="cover" size="400 400"/>)");
    frame();
    tapGround(100, 0);
    EXPECT_THAT(wishes(), IsEmpty());
}

TEST_F(MapInput, ATapJustAfterTheScreenChangesShapeWalksToWhereItFell) {
    // The design's screen sees the world at its own size; a taller or a wider one sees it from closer.
    for (const auto& [width, closer] : {std::pair{960, 4 / 3.f}, {1600, 1.25f}, {1280, 1.f}}) {
        // The offset is worked out before the screen changes, and no frame runs between change and
        // tap. 960 x 720 is 4:3 against 16:9, so the world appears 4/3 larger; 1600 is 1.25 times
        // the design's 1280.
        const Vec2 seen = (Vec2(100, -20) - CameraCtrl::view().center) * closer;
        setScreen(width, 720);
        tap(seen);
        EXPECT_THAT(wishes(), ElementsAre(request::sceneMove{100, -20})) << width;
        wait(0.5);
    }
}

TEST_F(MapInput, AFingerCountsWhenItComesDownAndTheMouseWhenItGoesUp) {
    for (const Platform platform : {Platform::Android, Platform::Windows}) {
        Config::instance().PLATFORM = platform;
        press({100, 0});
        // This reading takes the request of the press away, so the next count belongs to the
        // release alone.
        EXPECT_EQ(wishes().size(), Config::isPhone() ? 1u : 0u);
        release({100, 0});
        EXPECT_EQ(wishes().size(), Config::isPhone() ? 0u : 1u);
    }
}

TEST_F(MapInput, OfThoseUnderATapTheWeightiestIsChosen) {
    play(aoi::AddDrop{.id = 2, .itemId = "item_Back", .x = 150, .z = 30}, monsterAt(3, 150, -10),
         monsterAt(4, 150, 0), humanAt(5, 150, -10), monsterAt(6, 150, -10, "monster_10003"),
         aoi::AddTomb{.id = 7, .x = 150});
    // Deleting the winner uncovers the next: boss, player, the two monsters, then the drop. The
    // tomb is not in the list because even the drop goes before it.
    for (const ObjId expected : {6, 5, 4, 3, 2}) {
        tapGround(150, 20);
        EXPECT_THAT(wishes(), ElementsAre(request::sceneClick{expected}));
        play(aoi::Del{expected});
    }
    tapGround(0.5, 20.5);
    EXPECT_THAT(wishes(), ElementsAre(request::sceneMove{0, 20}));
}

TEST_F(MapInput, AnNpcWinsOverABossAndIsWalkedTo) {
    const NpcPlacement& npc = npc::getMapNpcs(1).begin()->second;
    const int x = static_cast<int>(npc.standingX()), z = static_cast<int>(npc.standingZ());
    moveToMap(1, x + 100, z);
    play(monsterAt(6, x, z + 5, "monster_10003"));
    tapGround(x, z + 30);
    // The answer to an NPC is a walk to its standing point, not a click on an object, though the
    // boss stands almost on the same spot.
    EXPECT_THAT(wishes(), Contains(request::sceneMove{x, z}));
}

TEST_F(MapInput, ItTakesTwoTapsToEndTheHunt) {
    receive(server::skillHunt{.type = 1});
    tapGround(100.5, 0.5);
    // Longer than the first tap stays valid, so the next one counts as a first tap again and only
    // repeats the warning.
    wait(2.1);
    tapGround(100.5, 0.5);
    EXPECT_THAT(toasts(), Contains("再次点击地面，取消自动挂机"));
    EXPECT_THAT(wishes(), IsEmpty());
    tapGround(100.5, 0.5);
    // The hunt is ended before the walk is asked for.
    EXPECT_THAT(wishes(), ElementsAre(request::skillHunt{0}, request::sceneMove{100, 0}));
}

TEST_F(MapInput, KeysSendOnlyWhatIsNewAndASkillInterruptsThem) {
    key(Key('w'), true);
    wait(1);
    key(Key('a'), true);
    // W is held for a second yet sent once. Adding A changes the direction, and that is sent.
    EXPECT_THAT(wishes(), ElementsAre(request::sceneJoystick{0, 1}, request::sceneJoystick{-1, 1}));
    GameInput::instance().onUseSkill();
    // The release falls into the pause after the skill and sends nothing by itself. When the pause
    // is over, the direction still held, W alone, is sent afresh.
    key(Key('a'), false);
    wait(0.2);
    EXPECT_THAT(wishes(), IsEmpty());
    wait(0.2);
    key(Key('w'), false);
    wait(0.2);
    EXPECT_THAT(wishes(), ElementsAre(request::sceneJoystick{0, 1}, request::sceneJoystickStop{}));
}

TEST_F(MapInput, SteeringIntoAWallTurnsAlongIt) {
    const GroundGrid& grid = scene().mark();
    double z = 0;
    while (!grid.isWall(0, z + 32)) z += 32;
    play(aoi::State{heroId(), StateBlock::at(0, z)});
    ASSERT_FALSE(grid.isWall(32, z) && grid.isWall(-32, z));
    GameInput::instance().joystick(0, 1);
    // Right is preferred, and left is taken only where the right side is a wall.
    EXPECT_THAT(wishes(), ElementsAre(request::sceneJoystick{grid.isWall(32, z) ? -1 : 1, 1}));
}

TEST_F(MapInput, OnASlowLineTheHeroMovesAheadOfTheServer) {
    play(humanAt(8, -200, 0));
    wait(8);
    ticks.stop();
    ASSERT_TRUE(waitUntil([] { return NetDelay::getMaxDelay() > 200; }));
    // Resumes right after the tick on display, so that the pause leaves no gap in the numbering.
    ticks.next = scene().displayTick() + 1;
    ticks.start();
    wait(0.2);

    key(Key('d'), true);
    // While predicting, a held key asks for a walk to a point 320 ahead instead of sending a
    // direction.
    EXPECT_THAT(wishes(), ElementsAre(request::sceneMove{320, 0}));
    const Tick setOff = ticks.next;
    play(aoi::State{heroId(), StateBlock::move(0, 0, 0, 300, ACTION_RUN, setOff)},
         aoi::State{8, StateBlock::move(-600, 0, -600, 300, ACTION_RUN, setOff)});
    EXPECT_NEAR(scene().find(8)->x, -200, 20) << "others set off from where they are drawn";
    wait(0.6);
    EXPECT_GT(hero().x, 150);
    EXPECT_EQ(hero().z, 0);
    EXPECT_THAT(wishes(), ElementsAre(testing::Property(&wire::Message::name, "sceneMove")));

    const double stoppedAt = hero().x;
    key(Key('d'), false);
    EXPECT_THAT(wishes(), ElementsAre(request::sceneMove{static_cast<int>(stoppedAt), 0}));
    // This movement began at setOff, before the key was released, so it must not drag the hero on.
    // The next one carries a newer tick and does correct him.
    play(aoi::State{heroId(), StateBlock::move(0, 0, 320, 0, ACTION_RUN, setOff)});
    wait(0.2);
    EXPECT_EQ(hero().x, stoppedAt) << "the late answer is stale";
    play(aoi::State{heroId(), StateBlock::move(0, 0, 0, 0, ACTION_RUN, ticks.next)});
    EXPECT_TRUE(waitUntil([&] { return hero().x == 0; }, 1));
}

} // namespace
} // namespace jade
