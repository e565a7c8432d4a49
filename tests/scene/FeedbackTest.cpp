/*
 * Checks what the player is shown around a fight or a walk: name bars, hit numbers, speech
 * bubbles, the target ring, aiming, the buff popup and the warning about a stalled line. The tests
 * play records as ticks or deliver server messages, let frames or seconds pass, and then read the
 * nodes on the interface layers. Bars and bubbles are reused, so node counts and addresses are
 * compared to show that limits hold and that no trace of an earlier owner stays.
 */
#include "common/NpcPlacement.h"
#include "component/Widgets.h"
#include "engine/net/MemoryTransport.h"
#include "engine/render/WorldRenderer.h"
#include "harness/Flaws.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/bubble/BubbleBox.h"
#include "module/buff/BuffTip.h"
#include "module/nameBar/NpcNameBar.h"
#include "scene/CrosshairArea.h"
#include "scene/NetDelay.h"
#include "scene/SelectedArea.h"
#include "scene/obj/ObjNpc.h"
#include "support/OnMap.h"
#include "utils/Timer.h"

namespace jade {
namespace {

class Feedback : public OnMap {
protected:
    // The object must be in the scene and hold a bar at this moment, as neither pointer is tested.
    // The reference outlives the owner, since the node goes back for reuse.
    Node& barOf(ObjId id) { return scene().find(id)->nameBar->node(); }
    /// A monster with something to say, once the hero is on a map where nobody has spoken for a while.
    std::string talkerInQuietField() {
        std::string talker;
        // There is no break, so the last suitable row wins. Bosses are passed over, and the result
        // stays empty if no row fits.
        for (const auto& [id, row] : excel::Monster)
            if (row->bubbleGroupId > 0 && !row->isBoss()) talker = id;
        moveToMap(11);
        wait(11); // For whoever spoke in the village.
        return talker;
    }
    /// What is written on the nodes of this name that are on the screen.
    std::vector<std::string> inView(std::string_view layer, std::string_view name) {
        std::vector<std::string> all;
        // Being shown is not enough: a node moved far off the screen would still count, hence the
        // limit on x.
        for (const Node* child : node(layer).children())
            if (child->name() == name && child->isShown() && std::abs(child->getPos().x) < 1000)
                all.push_back(child->getComponentsInChildren<Text>().at(0)->text());
        return all;
    }
};

TEST_F(Feedback, APlayersBarHasTitleGuildAndNameAndKeepsNothingOfItsLastOwner) {
    aoi::AddHuman lord = humanAt(8, 100, 0, "<color=red>甲方</color>");
    lord.attr.title = "title_1";
    // This colour tag is left open on purpose. It is expected to stay in the text as plain
    // letters, while the closed pair around the name vanishes.
    lord.attr.guildName = "<color=red>会";
    lord.attr.taozhuangId = "ZS_1";
    play(lord);
    const Node& bar = barOf(8);
    EXPECT_EQ(plainText(bar.find<Text>("Text").text()), "★一阶池天★\n<color=red>会\n甲方");
    EXPECT_TRUE(bar.find("imgTaozhuang")->isShown());

    aoi::AddHuman commoner = humanAt(9, 100, 0);
    // With a maximum of 0 the share of health cannot be a plain division; the bar must come out
    // empty.
    commoner.attr.maxHp = 0;
    play(aoi::Del{8});
    play(commoner);
    // The same address proves that the bar was reused. Without it the checks below would say
    // nothing about leftovers.
    ASSERT_EQ(&barOf(9), &bar);
    EXPECT_EQ(bar.find<Text>("Text").text(), "路人");
    EXPECT_FALSE(bar.find("imgTaozhuang")->isShown());
    EXPECT_EQ(bar.find<Image>("imgHp").fillAmount(), 0);
}

TEST_F(Feedback, ACrowdGetsThirtyBarsAndTenOutliveTheScene) {
    for (int i = 0; i < 40; ++i) ticks.add(humanAt(100 + i, i * 10, 50));
    ticks.play();
    EXPECT_EQ(inView("barLayer", "NameBar(Clone)").size(), 30u);
    // The hero arrived before the crowd and must not lose his bar to it.
    EXPECT_TRUE(hero().nameBar);

    moveToMap(2);
    // Ten bar nodes are still on the layer after the move, but only one is in view; the other nine
    // wait for new owners.
    EXPECT_EQ(std::ranges::count(node("barLayer").children(), "NameBar(Clone)", &Node::name), 10);
    EXPECT_EQ(inView("barLayer", "NameBar(Clone)").size(), 1u);
}

TEST_F(Feedback, HitsShowAtMostEightNumbersWhichGoByThemselves) {
    play(monsterAt(7, 100, 0));
    const auto hit = [&](std::int64_t hp) { return aoi::SkillHit{heroId(), 7, hp, 1}; };
    aoi::SkillHit critical = hit(-12), dodged = hit(0);
    critical.isCritical = dodged.isDodge = true;
    play(critical, dodged, hit(3));
    frame();
    EXPECT_THAT(inView("promptLayer", "HitNum(Clone)"), ElementsAre("暴击-12", "闪避", "3"));

    // Together with the three numbers already up this makes fifteen, and no more than eight may be
    // in view.
    for (int i = 0; i < 12; ++i) ticks.add(hit(1));
    ticks.play();
    frame();
    EXPECT_EQ(inView("promptLayer", "HitNum(Clone)").size(), 8u);
    wait(0.7);
    EXPECT_THAT(inView("promptLayer", "HitNum(Clone)"), IsEmpty());
}

TEST_F(Feedback, TheBubbleStandsAboveTheQuestMarkOfItsSpeakerOnEveryShapeOfScreen) {
    // Beside the elder, who has something to say.
    const NpcPlacement& elder = npc::getMapNpcs(1).at("npc_1");
    moveToMap(1, static_cast<int>(elder.x) + 96, static_cast<int>(elder.z));
    ObjNpc* speaker = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The search goes through the whole list, so the last NPC with both a bubble and a bar
            // is taken. Twelve seconds are allowed because speakers may start ten seconds apart.
            scene().npcList().forEach([&](Base& each) {
                if (auto* npc = dynamic_cast<ObjNpc*>(&each); npc && npc->bubble && npc->nameBar)
                    speaker = npc;
            });
            return speaker != nullptr;
        },
        12));
    // State 1 puts up the mark that the bubble has to clear.
    static_cast<NpcNameBar&>(*speaker->nameBar).setNpcState(1);
    for (const int width : {960, 1600, 1280}) {
        setScreen(width, 720);
        // The layout follows the new screen size during a frame, so the rectangles are read only
        // after one has passed.
        frame();
        const Rect mark = speaker->nameBar->node().find<Node>("taskState").worldRect();
        const Rect bubble = speaker->bubble->node().worldRect();
        EXPECT_FALSE(mark.overlaps(bubble)) << width;
        // y grows upwards: the bubble's lower edge must not lie below the mark's upper edge.
        EXPECT_GE(bubble.min.y, mark.max.y) << width;
        EXPECT_NEAR(bubble.center().x, mark.center().x, 1) << width;
    }
}

TEST_F(Feedback, SpeakersTakeTurnsTenSecondsApartAndEachRestsThirty) {
    const std::string talker = talkerInQuietField();
    play(monsterAt(7, 100, 0, talker), monsterAt(8, -100, 0, talker));
    const auto speaking = [&] {
        return std::pair(bool(object<ObjMonster>(7).bubble), bool(object<ObjMonster>(8).bubble));
    };
    // Which of the two begins is left open; the later checks are stated relative to it.
    const auto first = speaking();
    EXPECT_NE(first.first, first.second);
    wait(12);
    // One speaks at 0 and the other at 10 seconds, so at 12 the roles are swapped. At 24 both are
    // silent: the first may speak again at 30, the second at 40.
    EXPECT_EQ(speaking(), std::pair(first.second, first.first));
    wait(12);
    EXPECT_EQ(speaking(), std::pair(false, false));
}

TEST_F(Feedback, FourSpeakersShareThreeBubbles) {
    const std::string talker = talkerInQuietField();
    for (ObjId id = 7; id <= 10; ++id) ticks.add(monsterAt(id, 40 * static_cast<double>(id - 8), 60, talker));
    ticks.play();
    std::set<const BubbleBox*> bubbles;
    std::map<ObjId, const BubbleBox*> held;
    int starts = 0;
    for (int second = 0; second < 42; ++second) {
        for (ObjId id = 7; id <= 10; ++id) {
            const BubbleBox* bubble = object<ObjMonster>(id).bubble.get();
            // A start is a change from no bubble to one. Clearing the entry when the bubble goes
            // lets a speaker count again even if he is given the same box.
            if (bubble && std::exchange(held[id], bubble) != bubble) ++starts;
            if (!bubble) held[id] = nullptr;
            if (bubble) bubbles.insert(bubble);
        }
        wait(1);
    }
    EXPECT_EQ(starts, 5); // At 0, 10, 20, 30 and 40 seconds.
    // Five starts used three different boxes, so boxes were handed from one speaker to the next.
    EXPECT_EQ(bubbles.size(), 3u);
    EXPECT_EQ(std::ranges::count(node("barLayer").children(), "BubbleBox(Clone)", &Node::name), 3);
}

TEST_F(Feedback, TheRingLeavesWithItsTargetAndASwipeSwitchesTheMode) {
    play(monsterAt(7, 100, 0));
    receive(server::skillSelectedTarget{.id = 7});
    EXPECT_EQ(SelectedArea::currentTarget(), scene().find(7));
    play(aoi::Del{7});
    play(monsterAt(9, 100, 0));
    EXPECT_FALSE(SelectedArea::currentTarget());
    // Monster 9 may be given what monster 7 left behind, and the ring's picture must not come with
    // it.
    for (const auto* picture : object<ObjMonster>(9).node().getComponentsInChildren<SpriteRenderer>())
        EXPECT_NE(picture->url(), "UI/CrosshairArea/selected");

    // Taking the requests empties the list, so that the check below sees only what the switch
    // sends.
    sent();
    SelectedArea::selectHuman();
    wait(1.2);
    EXPECT_THAT(sent(), Contains(request::skillSwitchSelectTarget{1}));
}

TEST_F(Feedback, AimingGivesAPointOnlyOnceTheMarkerWasShown) {
    constexpr int dash = 25, blast = 33,
                  strike = 1; // Aimed by direction at size 384, by point at 640, and not.
    const auto aim = [](int skill, Vec2 offset, bool shown) {
        CrosshairArea::init(skill);
        CrosshairArea::refresh(offset, shown);
        CrosshairArea::finish(offset);
        const std::optional<Vec2> point = CrosshairArea::takeTargetPoint();
        return point ? fmt::format("{:.0f} {:.0f}", point->x, point->y) : "none";
    };
    // The reach is 15/16 of the size, 640 to 600, and depth is shortened to 0.7. Half of each
    // gives 300 and 600 * 0.7 * 0.5 = 210.
    EXPECT_EQ(aim(blast, {0.5, 0.5}, true), "300 210");
    // Aimed by direction, the length of the offset does not matter: a small push still gives the
    // full 384 * 15/16 = 360.
    EXPECT_EQ(aim(dash, {0.1, 0.01}, true), "360 0");
    // Directions snap to eighths of a turn. This push points at 60 degrees and becomes 45: 360 *
    // 0.707 = 255 across and 252 * 0.707 = 178 in depth.
    EXPECT_EQ(aim(dash, {0.5, 0.866}, true), "255 178");
    EXPECT_EQ(aim(blast, {0.5, 0}, false), "none");
    EXPECT_EQ(aim(strike, {0.5, 0}, true), "none");
}

TEST_F(Feedback, TheBuffPopupCountsDownSkipsUnknownBuffsAndClosesAtAPressOrALogout) {
    // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds, rounded up to 6. The unknown -5 costs
    // one error and no row, so 303, which has no end time, becomes row 2.
    BuffTip::show(node("topLayer"), {{302, Timer::now() + 3725.5}, {-5}, {303}});
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(text("**/background/1/txtLeftTime"), "剩余:1小时2分钟6秒");
    EXPECT_EQ(text("**/background/2/txtLeftTime"), "永久");
    EXPECT_THAT(findFlaws(node("**/BuffTip(Clone)")), IsEmpty());
    wait(1.1);
    EXPECT_EQ(text("**/background/1/txtLeftTime"), "剩余:1小时2分钟5秒");
    tap({-300, 200});
    EXPECT_FALSE(shown("**/BuffTip(Clone)"));

    BuffTip::show(node("topLayer"), {{303}});
    EventManager::Notify(events::gameClearData);
    EXPECT_FALSE(shown("**/BuffTip(Clone)")) << "it would lie over the login window";
}

TEST_F(Feedback, AStallTurnsPredictionOnForEightSecondsAndWarnsButKeepsTheConnection) {
    // Outlasts any prediction begun on entering, so that the stall below is what turns it on.
    wait(9);
    EXPECT_LT(NetDelay::getMaxDelay(), 80);
    EXPECT_FALSE(NetDelay::isAheadGo());

    ticks.stop();
    wait(7);
    EXPECT_GT(NetDelay::getMaxDelay(), 5000);
    EXPECT_TRUE(shown("superTopLayer/NetWorkWarnTip(Clone)"));
    // Still the first attempt: a stall of seven seconds must not lead to a new connection.
    EXPECT_EQ(transport().attempts(), 1);

    ticks.start();
    wait(5);
    EXPECT_LT(NetDelay::getMaxDelay(), 80);
    EXPECT_FALSE(shown("superTopLayer/NetWorkWarnTip(Clone)"));
    // Delay and warning are back to normal, yet prediction runs on for eight seconds. It is still
    // on 5 seconds after the ticks return and off after 9.
    EXPECT_TRUE(NetDelay::isAheadGo());
    wait(4);
    EXPECT_FALSE(NetDelay::isAheadGo());
}

} // namespace
} // namespace jade
