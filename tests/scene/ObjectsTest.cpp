/*
 * Checks how scene objects look, sound and relate to one another: body parts and their order,
 * buffs, drops, ground magic, skill visuals, deaths, paths and who counts as an enemy. Records are
 * played as ticks, and the tests then look at sprites, at effects found by their model path, and
 * at the sounds now audible. Figures and effects are reused after removal, so several tests delete
 * one object, add another and make sure that nothing was carried over.
 */
#include "engine/audio/AudioOutput.h"
#include "scene/CameraCtrl.h"
#include "scene/Path.h"
#include "scene/obj/Effect.h"
#include "scene/obj/SceneSprite.h"
#include "store/ItemTables.h"
#include "support/OnMap.h"

namespace jade {
namespace {

using aoi::AttrChangeEnum;
using aoi::StateBlock;
using Phase = aoi::AddSkillMagic::Type;

class Objects : public OnMap {
protected:
    // Finds effects by the path of their body sprite. The cast relies on this list holding nothing
    // but effects. The pointers may later stand for another use of the same object, so they are
    // good for comparing, not for keeping.
    std::vector<Effect*> effects(std::string_view model) {
        std::vector<Effect*> found;
        scene().adornList().forEach([&](Base& adornment) {
            if (adornment.part(PART_BODY)->res == model) found.push_back(&static_cast<Effect&>(adornment));
        });
        return found;
    }
    static std::vector<std::string> audible() { return AudioOutput::instance().audible(); }
};

TEST_F(Objects, AFigureStandsOnItsPointAndFacesLeftInAMirror) {
    const auto bodyFacing = [&](Way way) {
        play(aoi::State{heroId(), StateBlock::at(0, 0, way)});
        Quad quad;
        bool isGrey = false;
        EXPECT_TRUE(hero().part(PART_BODY)->makeQuad(quad, isGrey));
        return quad.corners;
    };
    const auto right = bodyFacing(Way::Right), left = bodyFacing(Way::Left);
    // Corner 0 is at the bottom and corner 1 above it. The slack allows for an empty margin in the
    // picture.
    EXPECT_NEAR(right[0].y, 0, 15);
    EXPECT_GT(right[1].y, 80);
    EXPECT_LT(right[0].x, right[3].x);
    // In the mirror corners 0 and 3 change sides, while the figure stays on its point.
    EXPECT_GT(left[0].x, left[3].x);
}

TEST_F(Objects, LayersLieByTheWayAFigureFaces) {
    aoi::AddHuman winged = humanAt(8, 100, 0);
    // Without a wing model there would be no wing to put in order.
    winged.attr.wingModleId = "30003";
    play(winged);
    struct Case {
        Way way;
        Action action;
        std::vector<PartType> backToFront;
    };
    for (const Case& each : {Case{Way::Down, ACTION_STAND, {PART_WING, PART_BODY, PART_WEAPON}},
                             {Way::Up, ACTION_STAND, {PART_WEAPON, PART_BODY, PART_WING}},
                             {Way::UpLeft, ACTION_STAND, {PART_BODY, PART_WEAPON, PART_WING}},
                             {Way::Left, ACTION_STAND, {PART_BODY, PART_WING, PART_WEAPON}},
                             {Way::Right, ACTION_ATTACK, {PART_WING, PART_BODY, PART_WEAPON}}}) {
        play(aoi::State{8, StateBlock::at(100, 0, each.way, each.action)});
        std::vector order{PART_WING, PART_BODY, PART_WEAPON};
        // A smaller offsetY lies further back, so sorting by it yields the order of drawing.
        std::ranges::sort(order, {}, [&](PartType type) { return scene().find(8)->part(type)->offsetY; });
        EXPECT_EQ(order, each.backToFront);
    }
}

TEST_F(Objects, AFigureStandsOnItsPointAndHoldsItsWeaponAtHandHeight) {
    play(aoi::Attr{heroId(), {{.index = aoi::AttrChangeEnum::weaponId, .text = "40001"}}});
    // Gives the new weapon time to load before its corners are measured.
    wait(1);
    const auto bottomOf = [&](PartType type) {
        Quad quad;
        bool isGrey = false;
        EXPECT_TRUE(hero().part(type)->makeQuad(quad, isGrey));
        return quad.corners[0].y;
    };
    EXPECT_NEAR(bottomOf(PART_BODY), 0, 10);
    EXPECT_NEAR(bottomOf(PART_WEAPON), 40, 15);
}

TEST_F(Objects, LooksFollowAttributesAndAMissingBodyKeepsItsStandIn) {
    play(aoi::Attr{heroId(),
                   {{AttrChangeEnum::bodyId, 0, "none"},
                    {AttrChangeEnum::weaponId, 0, ""},
                    {AttrChangeEnum::wingId, 0, "30003"}}});
    EXPECT_EQ(hero().part(PART_BODY)->info->res, "Model/Hero/10001");
    EXPECT_TRUE(hero().part(PART_BODY)->enabled());
    EXPECT_FALSE(hero().part(PART_WEAPON)->enabled());
    EXPECT_TRUE(hero().part(PART_WING)->enabled());
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("Model/Hero/none")));
}

TEST_F(Objects, BuffsTintAndFreezeAndNoneOfItReachesTheNextUse) {
    // On such a cell figures are drawn half transparent, so the test can see tint and transparency
    // act on the same colour.
    const GroundPoint behindTree = findCell(1, GROUND_TRANSPARENT);
    moveToMap(1, static_cast<int>(behindTree.x), static_cast<int>(behindTree.z));
    play(monsterAt(7, behindTree.x, behindTree.z));
    const SceneSprite& body = *scene().find(7)->part(PART_BODY);
    EXPECT_EQ(body.color, (Color{1, 1, 1, 0.5f}));

    play(aoi::BuffEffect{7, {{11015, 11016}, aoi::Toxic::Green, true}});
    // The tint replaces red, green and blue and must leave the alpha of 0.5 alone.
    EXPECT_EQ(body.color, (Color{0, 1, 0, 0.5f}));
    const std::vector<Effect*> kept = effects("Effect/11015");
    play(aoi::BuffEffect{7, {{11015}, aoi::Toxic::Frozen, true}},
         aoi::AddSkillMagic{7, 25, Phase::Cast, behindTree.x, behindTree.z});
    // A new list replaces the old one, but 11015 is in both and must remain the very same object,
    // not start over. 11016 is gone from the list and ends.
    EXPECT_EQ(effects("Effect/11015"), kept);
    EXPECT_THAT(effects("Effect/11016"), IsEmpty());
    const int frozenAt = body.lastFrame;
    // False is the good result here: for 0.4 seconds neither did the frame move on nor the grey go
    // away, although a cast was played on the frozen figure.
    EXPECT_FALSE(waitUntil([&] { return body.lastFrame != frozenAt || !body.grey; }, 0.4));

    const GroundPoint open = findCell(1, GROUND_OPEN);
    // Removal and arrival share a tick, so that the newcomer gets the body just given back. The
    // address check below makes sure of it.
    play(aoi::Del{7}, aoi::State{heroId(), StateBlock::at(open.x, open.z)}, monsterAt(8, open.x, open.z));
    ASSERT_EQ(scene().find(8)->part(PART_BODY), &body);
    EXPECT_EQ(body.color, Color());
    EXPECT_FALSE(body.grey);
    // No buff effect may still hang on the reused figure.
    EXPECT_EQ(scene().find(8)->node().childCount(), 0);
    play(aoi::BuffEffect{8, {{}, aoi::Toxic::Frozen, true}});
    EXPECT_TRUE(body.grey);
}

TEST_F(Objects, GlowsAndGroundMagicLeaveWithTheirObjects) {
    std::string rare, glow;
    // The last item with a drop effect is used, whichever that is.
    for (const auto& [id, row] : excel::equipItem)
        if (!row->dropEffect.empty()) std::tie(rare, glow) = std::pair(id, effectPath(row->dropEffect));
    play(aoi::AddDrop{.id = 7, .itemId = rare}, aoi::AddMagic{8, 100, 0, 0, 104006},
         aoi::AddMagic{9, 0, 0, 1, 104006});
    EXPECT_EQ(effects(glow).size(), 1u);
    EXPECT_EQ(effects("Effect/104006").size(), 5u);
    // Magic 9 is not deleted, yet none of the ground effects may be left: the five counted above
    // are expected to belong to 8 alone.
    play(aoi::Del{7}, aoi::Del{8}, aoi::AddDrop{.id = 10, .itemId = "item_Back"});
    EXPECT_THAT(effects(glow), IsEmpty());
    EXPECT_THAT(effects("Effect/104006"), IsEmpty());

    // The next effect is the one that was the glow, and must outlast the drop that is reused.
    play(aoi::BuffEffect{heroId(), {{11015}}}, aoi::Del{10});
    // If drop 10, which reuses drop 7, still held on to the old glow, its removal would have taken
    // the hero's buff effect along and left 0.
    EXPECT_EQ(effects("Effect/11015").size(), 1u);
}

TEST_F(Objects, TheRingsLightMarksWhereItRevivedTheHero) {
    receive(server::ringReborn{.cd = 300});
    const std::vector<Effect*> lights = effects("Effect/50009");
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights.front()->x, hero().x);
    EXPECT_EQ(lights.front()->z, hero().z - 0.5);

    // The empty buff lists add nothing; they only carry time forward. Thirty ticks at 20 a second
    // are 1.5 seconds.
    for (int tick = 0; tick < 30; ++tick) play(aoi::BuffEffect{heroId(), {}});
    EXPECT_THAT(effects("Effect/50009"), IsEmpty());
}

TEST_F(Objects, OnlyThirtySkillVisualsAreShownAtOnce) {
    const aoi::AddSkillMagic storm{heroId(), 5, Phase::Impact, 0, 0, 100, 0};
    // Neither of these two may use up a place: the first has a sender who is not in the scene, the
    // second happens 3000 units away, out of view.
    ticks.add(aoi::AddSkillMagic{99, 5, Phase::Impact});
    ticks.add(aoi::AddSkillMagic{heroId(), 5, Phase::Impact, 3000, 0, 3000, 0});
    ticks.play();
    EXPECT_EQ(scene().limitedEffects, 0);

    for (int count = 0; count < 30; ++count) ticks.add(storm);
    // With the thirty places taken, another skill gets neither picture nor sound. Buff effects do
    // not count towards the limit and still appear.
    play(aoi::AddSkillMagic{heroId(), 4, Phase::Impact}, aoi::BuffEffect{heroId(), {{11015}}});
    EXPECT_EQ(effects("Effect/104003").size(), 30u);
    EXPECT_THAT(effects("Effect/104002"), IsEmpty());
    EXPECT_THAT(audible(), Not(Contains("Audio/thunder")));
    EXPECT_EQ(effects("Effect/11015").size(), 1u);

    wait(1);
    play(storm);
    // One, not thirty-one: the earlier storms have ended and given their places back.
    EXPECT_EQ(effects("Effect/104003").size(), 1u);
}

TEST_F(Objects, AMissileFollowsItsTargetWithoutChangingItsTime) {
    play(monsterAt(7, 490, 0));
    const Tick start = ticks.next;
    play(aoi::AddSkillMagic{heroId(), 2, Phase::Flight, 0, 0, 490, 0, 7});
    // The target moves while the missile is on its way.
    play(aoi::State{7, StateBlock::at(490, -300)});
    GroundPoint last;
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<Effect*> missiles = effects("Effect/103001");
        // The missile vanishes on arrival, so its position is noted on each look and the last one
        // kept.
        if (!missiles.empty()) last = {missiles[0]->x, missiles[0]->z};
        return missiles.empty();
    }));
    // The time is fixed at the start: 490 less 70 at 700 units a second is 0.6 seconds. The longer
    // way to the new place must not add to it.
    EXPECT_NEAR(scene().secondsSince(start), (490 - 70) / 700.0, 0.03);
    EXPECT_NEAR(last.x, 490, 15);
    // It aims at the middle of the figure, half its height above its point.
    EXPECT_NEAR(last.z, -300 + scene().find(7)->getHeight() / 2, 15);
}

TEST_F(Objects, OnlyALethalHitInViewShowsADeath) {
    play(monsterAt(7, 100, 0), monsterAt(8, 3000, 0), humanAt(9, -100, 0, "仇家"));
    // None of these hits kills, as each leaves 1 health. Only the first shows an impact: target 8
    // is out of view and attacker 99 is not in the scene.
    play(aoi::SkillHit{heroId(), 7, -99, 1}, aoi::SkillHit{heroId(), 8, -100, 1},
         aoi::SkillHit{99, 7, -100, 1});
    EXPECT_THAT(effects("Effect/10025"), IsEmpty());
    EXPECT_EQ(effects("Effect/105001").size(), 1u);

    // With the last value left out, no health remains, and both targets die. The monster and the
    // hero have different death effects.
    play(aoi::SkillHit{heroId(), 7, -100}, aoi::SkillHit{9, heroId(), -100});
    EXPECT_EQ(effects("Effect/10025").size(), 1u);
    EXPECT_EQ(effects("Effect/10029").size(), 1u);
    EXPECT_THAT(toasts(), Contains("正在遭受仇家攻击"));
}

TEST_F(Objects, TheWorldIsGreyWhileTheHeroIsDead) {
    receive(server::sceneHasDie{});
    EXPECT_TRUE(CameraCtrl::cameraGrayState());
    receive(server::sceneHasRevive{});
    EXPECT_FALSE(CameraCtrl::cameraGrayState());
    EXPECT_EQ(hero().hp(), 100);
}

TEST_F(Objects, RunningIsHeardAndLeavesFootprintsUntilItEnds) {
    play(aoi::Attr{heroId(), {{AttrChangeEnum::jymodelId, 11011}}},
         aoi::State{heroId(), StateBlock::move(0, 0, 0, 200, ACTION_RUN, ticks.next)});
    // The running sound lasts as long as the run, while the prints outlive it for a while: four
    // are left when it is silent, none two seconds later.
    EXPECT_THAT(audible(), Contains("Audio/106"));
    wait(1.7);
    EXPECT_THAT(audible(), Not(Contains("Audio/106")));
    EXPECT_EQ(effects("Effect/11011").size(), 4u);
    wait(2);
    EXPECT_THAT(effects("Effect/11011"), IsEmpty());
}

TEST_F(Objects, ThePkModeDecidesWhoIsAnEnemy) {
    aoi::AddHuman mate = humanAt(2, 0, 0), brother = humanAt(3, 0, 0);
    mate.attr.teamId = "t";
    brother.attr.guildName = "g";
    const auto petOf = [](ObjId id, ObjId owner) {
        aoi::AddMonster pet = monsterAt(id, 0, 0, "monster_skill_ds_5_1");
        pet.ownerId = owner;
        return pet;
    };
    // Pet 5 has no owner, 6 belongs to the team mate, 7 to the hero, and 8 to someone who is not
    // here.
    play(aoi::Attr{heroId(), {{AttrChangeEnum::teamId, 0, "t"}, {AttrChangeEnum::guildName, 0, "g"}}}, mate,
         brother, monsterAt(4, 0, 0), petOf(5, 0), petOf(6, 2), petOf(7, heroId()), petOf(8, 99));
    // A pet shares the standing of its owner: the mate and pet 6 are spared in team mode and both
    // are enemies in guild mode. Pet 5 counts as one outside peace, pet 8 in no mode. The unknown
    // mode 9 makes nobody an enemy.
    const std::pair<int, std::vector<ObjId>> cases[] = {
        {PK_PEACE, {4}}, {PK_TEAM, {3, 4, 5}}, {PK_GUILD, {2, 4, 5, 6}}, {PK_ALL, {2, 3, 4, 5, 6}}, {9, {}}};
    for (const auto& [mode, expected] : cases) {
        receive(server::scenePkMode{.mode = mode});
        std::vector<ObjId> enemies;
        // Objects 1 to 8 must all exist, because the result of find is dereferenced untested.
        for (ObjId id = 1; id <= 8; ++id)
            if (hero().isEnemy(*scene().find(id))) enemies.push_back(id);
        EXPECT_EQ(enemies, expected) << mode;
    }
}

TEST_F(Objects, APathIsFilledInButAWildOneStaysSmall) {
    Path::Footprints prints{{0}, {0}};
    prints.walkTo({250, 0});
    prints.walkTo({250, 199});
    // The gap of 250 is halved by a print at 125, while the 199 after it is short enough to stay
    // whole.
    EXPECT_THAT(prints.x, ElementsAre(0, 125, 250, 250));
    prints.walkTo({2e9, 0});
    // Filling in two thousand million units at that spacing would take millions of prints, so the
    // length has to be bounded.
    EXPECT_LT(prints.x.size(), 200u);

    // Two x values against one z make no path; the message is refused with a single error.
    receive(server::sceneMoveDraw{.pathX = {1, 2}, .pathZ = {1}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("sceneMoveDraw")));
}

} // namespace
} // namespace jade
