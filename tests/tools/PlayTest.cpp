// The real client plays on the practice server: taps and keys in, and what its scene shows out.

#include "Global.h"
#include "common/MapModule.h"
#include "manager/UIManager.h"
#include "practice/features/Travel.h"
#include "scene/CameraCtrl.h"
#include "scene/NetDelay.h"
#include "scene/obj/ObjCollect.h"
#include "scene/obj/ObjDrop.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/Playing.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using practice::Point;
using testing::Contains;
using testing::HasSubstr;

// Plays through the client's own input and messages, and judges the outcome by what its scene
// shows. Tests usually put the hero in place with `goTo`, act by tap, key, click or message, and
// then run frames until a condition holds or a time has passed. Where movement matters, the
// position shown is compared with the one the server holds, since the client moves the hero by
// itself and the two may drift apart. These numbers are the ids of the maps the tests visit.
constexpr int village = 1, town = 2, field = 11, cave = 21;
constexpr Key keyD{'d'}, keyW{'w'};

class Play : public Playing {
protected:
    /// Runs until the hero has set off and stands again, and fails if it is ever shown deep in a wall.
    void watchWalk() {
        // Without this first wait the second could end at once, as a hero that has not yet set off
        // is not running either.
        ASSERT_TRUE(waitUntil([&] { return hero().actionState.action == ACTION_RUN; }, 2));
        int framesInWall = 0;
        ASSERT_TRUE(waitUntil([&] {
            // Counts frames in a row and starts again at 0 on open ground, so brushing a corner
            // passes, while twelve frames on end inside a wall fail.
            framesInWall = scene().mark().isWall(hero().x, hero().z) ? framesInWall + 1 : 0;
            EXPECT_LT(framesInWall, 12) << hero().x << ' ' << hero().z;
            return hero().actionState.action != ACTION_RUN;
        }));
    }

    bool waitUntilGone(ObjId id, double seconds = 20) {
        return waitUntil([&] { return !scene().find(id); }, seconds);
    }
};

TEST_F(Play, WalksRoundAHouseWithoutAStop) {
    goTo(village, 352, 160);
    const Point behindHouse{352, 608};
    // Guards the setup: the house lies on the straight line from z 160 to z 608, so a walk that
    // ignored walls would cross it.
    ASSERT_TRUE(scene().mark().isWall(352, 352));
    ASSERT_FALSE(scene().mark().isWall(behindHouse.x, behindHouse.z));
    Msg::sceneMove(352, 608);
    watchWalk();
    EXPECT_EQ(shownPosition(), behindHouse);

    tapGround(behindHouse + Point{-200, 0});
    watchWalk();
    // A tap goes by way of the screen, so the spot is met only roughly. Client and server must
    // still agree within 1.
    EXPECT_LT(distance(shownPosition(), behindHouse + Point{-200, 0}), 40);
    EXPECT_LT(distance(shownPosition(), serverPosition()), 1);
}

TEST_F(Play, SteersAlongAWallUntilTheReleaseAndThroughAPortal) {
    goTo(village, 352, 160);
    key(keyW, true);
    // The key pushes straight at the house, so a sideways shift of over 64 shows that the hero
    // slides along the wall. Either side will do.
    EXPECT_TRUE(waitUntil([&] { return std::abs(hero().x - 352) > 64; }, 3));
    EXPECT_LT(hero().z, 352);
    key(keyW, false);

    goTo(village, 1300, 0);
    key(keyD, true);
    wait(2);
    key(keyD, false);
    wait(0.3);
    // Two seconds at 220 units per 0.65 seconds is about 677, which gives an x near 1977.
    EXPECT_NEAR(hero().x, 1300 + 2 * 220 / 0.65, 40);
    EXPECT_LT(distance(shownPosition(), serverPosition()), 1);

    key(keyD, true);
    // The key stays down across the change of map, so the hero may already have walked on from the
    // arrival point. The check below allows 200 for that.
    awaitMap(town);
    key(keyD, false);
    EXPECT_NEAR(hero().x, MapModule::load("2").findArrival("2")->x, 200);
}

TEST_F(Play, FightsRisesALevelAndPicksUpWhatIsDropped) {
    const std::int64_t firstMaxHp = hero().maxHp;
    goTo(village, 0, -64); // Below the elder, who stands beside the first spot.
    const ObjId boar = spawn("monster_2");
    tapObject(boar);
    ASSERT_TRUE(waitUntil([&] { return hero().hp() < firstMaxHp; })) << "it does not fight back";
    ASSERT_TRUE(waitUntilGone(boar));
    EXPECT_GT(PlayerManager::player().level, 1);
    EXPECT_GT(hero().maxHp, firstMaxHp);
    // The fight hurt the hero, so full health here means that the new level filled it up.
    EXPECT_EQ(hero().hp(), hero().maxHp);

    goTo(village, 0, -64);
    UIManager::closeAllUI();
    console("loot item_ym 3");
    wait(0.3);
    // Stays 0 if no such item lies on the ground.
    ObjId loot = 0;
    scene().list().forEach([&](Base& object) {
        if (object.as<ObjDrop>() && object.as<ObjDrop>()->itemId == "item_ym") loot = object.id;
    });
    tapObject(loot);
    ASSERT_TRUE(waitUntilGone(loot));
    EXPECT_EQ(BagManager::getPropExistTotal("item_ym"), 3);
}

TEST_F(Play, DiesAndRisesOnTheSpotForGoldOrInTown) {
    goTo(field, 576, 480);
    spawn("monster_10010");
    ASSERT_TRUE(waitUntil([&] { return hero().hp() == 0; }, 20));
    wait(1);
    EXPECT_EQ(hero().actionState.action, ACTION_DIE);
    EXPECT_TRUE(CameraCtrl::cameraGrayState());
    const Point grave = shownPosition();

    // A dead hero must not walk. The check against `grave` after the second death would catch it
    // if this message had moved him.
    Msg::sceneMove(0, 0);
    click("**/btnRelive");
    wait(0.5);
    EXPECT_EQ(hero().hp(), 0) << "it has no gold";
    click("**/HintPanel(Clone)/Close"); // The offer to top up.
    console("gold 200");
    click("**/btnRelive");
    ASSERT_TRUE(waitUntil([&] { return hero().hp() > 0; }, 1));
    // Rising on the spot took 188 of the 200.
    EXPECT_EQ(PlayerManager::player().gold, 12);

    // Having risen in the same place, the hero is killed there again. Both signs are awaited
    // together, so that the first death's leftovers cannot count.
    ASSERT_TRUE(waitUntil([&] { return hero().actionState.action == ACTION_DIE && hero().hp() == 0; }, 20));
    wait(1);
    EXPECT_EQ(shownPosition(), grave);
    click("**/btnHome");
    awaitMap(village);
    wait(1);
    EXPECT_EQ(hero().hp(), hero().maxHp);
    EXPECT_FALSE(CameraCtrl::cameraGrayState());
    EXPECT_FALSE(shown("**/btnHome"));
}

TEST_F(Play, TwoPlayersSeeEachOtherAndFightOnlyWhereAndWhenAllowed) {
    HeadlessClient& other = addPlayer("乙", JOB_MASTER, SEX_WOMAN);
    awaitMap(other, village);
    const ObjId otherId = heroOf(other).id;
    Msg::sceneMove(200, 36);
    wait(2);
    const Ref<ObjHuman> seen = scene().find<ObjHuman>(otherId);
    EXPECT_EQ(std::tie(seen->name, seen->x, seen->bodyId), std::tuple("乙", 200., "10004"))
        << "the mage's own robe, for a woman";

    // Counts any health below the maximum as a hit, so the other player must be at full health
    // beforehand. When nothing happens it takes the whole three seconds.
    const auto otherIsHurtByAnAttack = [&] {
        tapObject(otherId);
        click("**/skill/BaseAttack");
        return waitUntil([&] { return heroOf(other).hp() < heroOf(other).maxHp; }, 3);
    };
    // Set once, ahead of both attacks, so that only the place differs between the one that fails
    // and the one that lands.
    Msg::scenePkMode(PK_ALL);
    EXPECT_FALSE(otherIsHurtByAnAttack()) << "in the village";

    goTo(other, field, 288, 832);
    // The other player has left for another map and must vanish from this scene before the hero
    // follows.
    EXPECT_FALSE(scene().find(otherId));
    goTo(field, 400, 832);
    EXPECT_TRUE(otherIsHurtByAnAttack());
    wait(0.2);
    EXPECT_THAT(other.toasts(), Contains(HasSubstr("正在遭受甲攻击")));

    other.drop();
    EXPECT_TRUE(waitUntilGone(otherId, 1));
}

TEST_F(Play, AJourneyLeadsThroughPortalsAndCanBeCutShort) {
    goTo(village, -1900, -384);
    // Starts the journey on the server's side, so the client has to follow it through the portals
    // without a tap.
    practiceServer.withRole(*this,
                            [](practice::Role& role) { practice::Travel::hunt(role, "monster_10", field); });
    awaitMap(field);
    ASSERT_TRUE(waitUntil([&] { return PlayerManager::player().level > 1; }, 30));
    EXPECT_TRUE(Global::instance().isHunt);

    // A new destination replaces the hunt, whose flag must then go out on the client.
    practiceServer.withRole(*this, [](practice::Role& role) {
        practice::Travel::walkTo(role, {cave, {0, -400}});
    });
    wait(1);
    EXPECT_FALSE(Global::instance().isHunt);
    Msg::sceneFly();
    awaitMap(cave);
    EXPECT_LT(distance(shownPosition(), {0, -400}), 100);
}

TEST_F(Play, GathersAHerbWhichGrowsAgain) {
    goTo(village, -100, 700);
    const ObjId herb = Ref<ObjCollect>(nearest<ObjCollect>())->id;
    tapObject(herb);
    ASSERT_TRUE(waitUntil([&] { return hero().actionState.action == ACTION_COLLECT; }));
    ASSERT_TRUE(waitUntilGone(herb, 5));
    EXPECT_EQ(hero().actionState.action, ACTION_STAND);
    EXPECT_EQ(BagManager::getPropExistTotal("item_zhzsp"), 5);
    // The herb is known again by its place, not by the id it had before.
    EXPECT_TRUE(waitUntil([&] { return nearest<ObjCollect>()->x == -224; }, 9));
}

TEST_F(Play, HoldsUpUnderDelayAndJitter) {
    console("lag 300 1500");
    // Nothing is measured until the client has noticed the delay and begun to move ahead of the
    // answers.
    ASSERT_TRUE(waitUntil([&] { return NetDelay::isAheadGo(); }, 30));
    const double start = hero().x;
    key(keyD, true);
    wait(0.2);
    EXPECT_GT(hero().x, start + 20) << "it moves before any answer can have come";
    wait(1.3);
    key(keyD, false);
    // Gives the late answers time to arrive, after which both positions must have settled to
    // within 2.
    wait(4);
    EXPECT_GT(hero().x, start + 200);
    EXPECT_LT(distance(shownPosition(), serverPosition()), 2);

    const ObjId boar = spawn("monster_2");
    click("**/skill/BaseAttack");
    ASSERT_TRUE(waitUntilGone(boar));
    console("map 2");
    awaitMap(town);
    EXPECT_LT(distance(shownPosition(), serverPosition()), 1);

    // The offered name comes late on such a line, and a role is not created without one.
    EXPECT_NO_THROW(addPlayer("", JOB_TAOIST, SEX_WOMAN));
}

TEST_F(Play, ACrowdComesInSeveralPartsAndGoesAgain) {
    const std::size_t before = scene().list().size();
    console("crowd 300");
    wait(0.5);
    // Five objects of leeway each way, so the count need not match the crowd exactly.
    EXPECT_GE(scene().list().size(), before + 295);
    console("crowd 0");
    wait(0.5);
    EXPECT_LT(scene().list().size(), before + 5);
}

} // namespace
} // namespace jade
