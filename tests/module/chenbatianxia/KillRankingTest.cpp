/*
 * Follows the battle from its NPC panel to the way out, feeding server messages in with receive
 * and reading the requests that sent returns. Entering the battle map brings up the tracker, which
 * each cbtxInfo message fills according to its stage, and a normal map takes it down again. The
 * kill banner answers to its own broadcast and is tested without entering the battle map. Beyond
 * texts and visibility, the tests check that reward cells are returned, that boxes don't overlap
 * and how the banner moves over time.
 */
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "module/chenbatianxia/chenbatianxiaView.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/chenbatianxia(Clone)";
const std::string banner = "mainUILayer/MainUI(Clone)/KillView(Clone)";
constexpr int battleMap = 307;

class KillRanking : public InWorld {
protected:
    // Level 70 meets the level 60 that the NPC panel asks for, so its condition reads in green.
    KillRanking() { newcomer.role.lv = 70; }
};

TEST_F(KillRanking, TheNpcShowsTheBattleAndSendsThePlayerIn) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_92"));
    frame();
    ASSERT_TRUE(shown(entry));
    EXPECT_EQ(text(entry + "/name"), "称霸天下");
    EXPECT_EQ(text(entry + "/condition"),
              "活动时间：<color=#00ff00>18:40-19:00</color>\n开启条件：<color=#00ff00>60级</color>");
    EXPECT_EQ(node(entry + "/Content").childCount(), 2);
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{.id = "cbtx", .pos = 1}));
    // A single click both sends the request and closes the panel, and closing must also release
    // the two reward cells counted above.
    EXPECT_FALSE(shown(entry));
    EXPECT_EQ(node(entry + "/Content").childCount(), 0) << "the cells went back to the pool";
}

TEST_F(KillRanking, TheTrackersRewardsCoverNoneOfItsLinesInEitherStage) {
    enterMap(battleMap);
    ASSERT_TRUE(shown(tracker));
    // Each stage shows different parts of the tracker, the description in stage 1 and the figures
    // and revivals in stage 2, so the rewards could collide with a line in one stage alone.
    for (const int stage : {1, 2}) {
        receive(server::cbtxInfo{.secLeft = 30,
                                 .totalNum = 50,
                                 .nowNum = 38,
                                 .killNum = 12,
                                 .scoreNum = 1200,
                                 .stage = stage,
                                 .reviveNum = 3,
                                 .totalReviveNum = 5});
        frame();
        const Node& panel = node(tracker);
        for (const Node* reward : node(tracker + "/awards").children()) {
            const Rect cell = pixelBox(*reward);
            for (const Text* line : panel.getComponentsInChildren<Text>()) {
                // Hidden and empty lines cover nothing. Text inside the reward itself, which may
                // well lie over its own cell, is left out too.
                if (!line->node().isShown() || line->text().empty() || line->node().isInside(*reward))
                    continue;
                EXPECT_FALSE(cell.overlaps(pixelBox(line->node()))) << line->text() << " in stage " << stage;
            }
        }
    }
}

TEST_F(KillRanking, TheTrackerCountsTheStageDownOnTheServersClock) {
    enterMap(battleMap);
    ASSERT_TRUE(shown(tracker));
    EXPECT_EQ(text(tracker + "/txtTime"), "") << "nothing before the first report";
    // The rewards don't depend on a report: both cells are there as soon as the map is entered.
    EXPECT_EQ(node(tracker + "/awards").childCount(), 2);

    receive(server::cbtxInfo{
        .secLeft = 30, .totalNum = 9, .nowNum = 9, .stage = 1, .reviveNum = 5, .totalReviveNum = 5});
    EXPECT_EQ(text(tracker + "/txtTime"), "战斗开启倒计时：00:00:30");
    EXPECT_TRUE(shown(tracker + "/desc"));
    EXPECT_FALSE(shown(tracker + "/figures"));
    EXPECT_FALSE(shown(tracker + "/revive"));
    // No message arrives during this wait, so the tracker itself must bring 30 down to 28.
    wait(2);
    EXPECT_EQ(text(tracker + "/txtTime"), "战斗开启倒计时：00:00:28");

    // 3725 seconds are 3600 + 120 + 5, hence 01:02:05. Stage 2 also swaps the description for the
    // figures, and a reviveNum of 0 still has to be written out as 0/5.
    receive(server::cbtxInfo{.secLeft = 3725,
                             .totalNum = 9,
                             .nowNum = 6,
                             .killNum = 2,
                             .scoreNum = 200,
                             .stage = 2,
                             .reviveNum = 0,
                             .totalReviveNum = 5});
    EXPECT_EQ(text(tracker + "/txtTime"), "剩余时间：01:02:05");
    EXPECT_FALSE(shown(tracker + "/desc"));
    EXPECT_EQ(text(tracker + "/figures/nowNum"), "6/9");
    EXPECT_EQ(text(tracker + "/figures/killNum"), "2");
    EXPECT_EQ(text(tracker + "/figures/scoreNum"), "200") << "the score comes last from the dispatcher";
    EXPECT_EQ(text(tracker + "/revive"), "复活:0/5");
    EXPECT_EQ(chenbatianxiaView::instance().ReviveNum, 0);
    EXPECT_EQ(chenbatianxiaView::instance().totalReviveNum, 5);

    // At zero the clock keeps its full form instead of going blank as it was before the first
    // report.
    receive(server::cbtxInfo{.secLeft = 0, .stage = 2});
    EXPECT_EQ(text(tracker + "/txtTime"), "剩余时间：00:00:00");

    enterMap(2);
    EXPECT_FALSE(shown(tracker));
    EXPECT_EQ(node(tracker + "/awards").childCount(), 0) << "a normal map gives the cells back";
}

TEST_F(KillRanking, LeavingIsConfirmedFirst) {
    enterMap(battleMap);
    // Discards what entering the map has sent, so that the next check speaks of the click alone.
    sent();
    click(tracker + "/nextButton");
    // The first click opens the question and sends nothing; the leave request goes out on confirm.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(text("uiLayer/msgPanel(Clone)/bodyText"), "是否确认退出本次称霸天下活动场景？");
    click("uiLayer/msgPanel(Clone)/confirm");
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{}));
}

TEST_F(KillRanking, TheBannerShowsTheRunAndTheKillerAsTypedForThreeSeconds) {
    const std::string killer = "<color=#ff0000>夜雨</color>";
    receive(server::cbtxKillBroad{.killNum = 7,
                                  .killHuman = killer,
                                  .killHumanJob = 2,
                                  .killHumanSex = 2,
                                  .dieHuman = "风清扬",
                                  .dieHumanJob = 3,
                                  .dieHumanSex = 1});
    ASSERT_TRUE(shown(banner));
    // Read before any time passes, as the light starts moving from here. A quarter of a second
    // later it must stand exactly at rest and be fully opaque.
    const Vec2 start = node(banner + "/light").getPos(), rest{0, 0};
    EXPECT_LT(start.x, rest.x - 45) << "the light sweeps in from the upper left";
    EXPECT_GT(start.y, rest.y + 45);
    EXPECT_LT(node(banner + "/light").get<Image>().getColor().a, 0.1);
    wait(0.25);
    EXPECT_EQ(node(banner + "/light").getPos(), rest);
    EXPECT_EQ(node(banner + "/light").get<Image>().getColor().a, 1);
    // The picture number stays between its ends: a count of 7 shows picture 6, and the count of 0
    // further down shows picture 1.
    EXPECT_EQ(image(banner + "/killImg"), "UI/chenbatianxia/6");
    EXPECT_EQ(text(banner + "/killName"), literal(killer)) << "a name's markup is not obeyed";
    // The broadcast names the victim as well, but the banner leaves that name out.
    EXPECT_THAT(texts(banner), Not(Contains("风清扬")));

    // The second kill arrives 2.25 seconds after the first. Two seconds later the first one's
    // three are over, yet the banner stays, since the newer kill restarted the time. It goes 3.1
    // seconds after the second.
    wait(2);
    receive(server::cbtxKillBroad{.killNum = 0, .killHuman = "独孤求败"});
    EXPECT_EQ(image(banner + "/killImg"), "UI/chenbatianxia/1");
    wait(2);
    EXPECT_TRUE(shown(banner)) << "the second kill keeps it up";
    wait(1.1);
    EXPECT_FALSE(shown(banner));
}

} // namespace
} // namespace jade
