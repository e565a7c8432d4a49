/*
 * Checks how figures on the map move, face and change pose when the server's state messages
 * arrive. The fixture puts a monster and a human on the map; the tests play messages to them, run
 * frames up to a given age of the action, and compare position, facing and action. Ages are
 * counted from the action's start tick, not from the moment the test began to wait.
 */
#include "scene/GameInput.h"
#include "scene/obj/SceneSprite.h"
#include "support/OnMap.h"

namespace jade {
namespace {

using aoi::StateBlock;

TEST(Motion, WaysAndRunningTimes) {
    // The vectors go round the circle in steps of 45 degrees from the right over the top, in the
    // order of the numbers of Way, 0 to 7.
    const GroundPoint vectors[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int way = 0; const GroundPoint vector : vectors) EXPECT_EQ(wayOf(vector.x, vector.z), Way(way++));
    EXPECT_EQ(wayOf(0, 0), Way::Right);
    // An argument of -1 wraps round to the last way, 7, the one of the vector (1, -1).
    EXPECT_EQ(wayOfArgument(-1), Way::DownRight);

    const Context context;
    // The same 100 units at speed 100 take 0.65 s sideways but 1 s up or down. The diagonal is
    // about 141 units long and still falls between the two.
    EXPECT_NEAR(runSeconds(100, 0, 100), 0.65, 1e-9);
    EXPECT_NEAR(runSeconds(0, 100, 100), 1, 1e-9);
    EXPECT_NEAR(runSeconds(100, 100, 100), 0.8835, 1e-4);
}

class Actions : public OnMap {
protected:
    void SetUp() override {
        OnMap::SetUp();
        play(monsterAt(7, 100, 0), humanAt(8, -100, 0));
    }
    ObjMonster& monster() { return object<ObjMonster>(7); }
    ObjHuman& player() { return object<ObjHuman>(8); }
    /// Runs frames until the object's action has lasted this long.
    void waitInto(const Obj& obj, double seconds) {
        // Read once before waiting, so the age keeps counting from this action even if another one
        // starts meanwhile.
        const Tick start = obj.actionState.startFrame;
        ASSERT_TRUE(waitUntil([&] { return scene().secondsSince(start) >= seconds; }));
    }
};

TEST_F(Actions, EachMoveKeepsItsPaceAndItsFacingAndEndsStanding) {
    struct Case {
        Action action;
        double seconds;
        Way way;
    };
    // All four go 350 units up. At speed 100 the run takes 3.5 s; the two pushed backwards face
    // down, against their motion.
    for (const auto& [action, seconds, way] : {Case{ACTION_RUN, 3.5, Way::Up},
                                               {ACTION_HIT_BACK, 1, Way::Down},
                                               {ACTION_DASH, 0.175, Way::Up},
                                               {ACTION_DASH_BACK, 0.175, Way::Down}}) {
        SCOPED_TRACE(action);
        // Puts the monster back at the start, as the case before left it at z 200.
        play(aoi::State{7, StateBlock::at(100, -150)});
        play(aoi::State{7, StateBlock::move(100, -150, 100, 200, action, ticks.next)});
        const Tick start = monster().actionState.startFrame;
        waitInto(monster(), seconds / 2);
        EXPECT_EQ(monster().way, way);
        EXPECT_LT(monster().z, 200);
        // The pace is even: halfway through the run, at 1.75 s, z is -150 + 175 = 25.
        if (seconds >= 1) EXPECT_NEAR(monster().z, -150 + 350 * scene().secondsSince(start) / seconds, 1e-6);
        waitInto(monster(), seconds);
        // The move ends in a frame after its time is up, and the figure must then stand exactly on
        // the target.
        frame();
        EXPECT_EQ(monster().actionState.action, ACTION_STAND);
        EXPECT_EQ(monster().displayZ, 200);
        EXPECT_EQ(monster().way, way);
    }
}

TEST_F(Actions, ARunAtSpeedZeroStaysAtItsStart) {
    // Distance over speed gives no finite time here, so the position must stay exactly at the
    // start.
    play(aoi::Attr{7, {{aoi::AttrChangeEnum::speed, 0}}}, aoi::State{7, StateBlock::move(100, 0, 100, 90)});
    wait(1);
    EXPECT_EQ(monster().x, 100);
    EXPECT_EQ(monster().z, 0);
}

TEST_F(Actions, ABlowIsFollowedByTheReadyPoseAndThenByStanding) {
    aoi::AddHuman mage = humanAt(9, 0, 100);
    mage.job = JOB_MASTER;
    play(mage);
    play(aoi::State{8, StateBlock::at(-100, 0, Way::Down, ACTION_ATTACK)},
         aoi::State{9, StateBlock::at(0, 100, Way::Down, ACTION_ATTACK)});
    const auto shownAfter = [&](double seconds) {
        waitInto(player(), seconds);
        return std::pair(player().part(PART_BODY)->action, object<ObjHuman>(9).part(PART_BODY)->action);
    };
    // Action 4 is the blow, 12 the ready pose and 1 standing. The mage holds the ready pose
    // longer: at 1.1 s the other human already stands, and by 2.2 s both do.
    EXPECT_EQ(shownAfter(0.35), std::pair(4, 4));
    EXPECT_EQ(shownAfter(0.45), std::pair(12, 12));
    EXPECT_EQ(shownAfter(1.1), std::pair(1, 12));
    EXPECT_EQ(shownAfter(2.2), std::pair(1, 1));
}

TEST_F(Actions, AChainOfDashesIsOneAnimation) {
    const auto dash = [&] {
        play(aoi::State{7, StateBlock::move(100, 0, 100, 3000, ACTION_DASH, ticks.next)});
    };
    dash();
    const Tick first = monster().actionState.startFrame;
    dash();
    dash();
    // Each dash sets its own startFrame, while prevStartFrame keeps the start of the first, from
    // which the whole chain is animated.
    EXPECT_EQ(monster().actionState.prevStartFrame, first);
    EXPECT_GT(monster().actionState.startFrame, first);
}

TEST_F(Actions, TheHeroSetsOffFromWhereItIsAndIgnoresRunsFromBeforeItStopped) {
    // The message starts the run at -500, but the hero stands near 0 and must not jump back.
    play(aoi::State{heroId(), StateBlock::move(-500, 0, 300, 0, ACTION_RUN, ticks.next)});
    // How far it has run by then depends on where the frames fall between the ticks; from -500 it would be
    // far behind.
    EXPECT_NEAR(hero().x, 0, 40);
    play(aoi::State{heroId(), StateBlock::at(0, 0)});

    GameInput::instance().joystickStop();
    // This run's start tick lies just before the joystick stop, so it is out of date and the hero
    // keeps standing.
    play(aoi::State{heroId(), StateBlock::move(0, 0, 300, 0, ACTION_RUN, scene().displayTick() - 1)});
    EXPECT_EQ(hero().actionState.action, ACTION_STAND);
    // An attack is taken, and keeps the start tick given in its message.
    play(aoi::State{heroId(), StateBlock::at(0, 0, Way::Up, ACTION_ATTACK, 900)});
    EXPECT_EQ(hero().actionState.action, ACTION_ATTACK);
    EXPECT_EQ(hero().actionState.startFrame, 900);
}

} // namespace
} // namespace jade
