/*
 * Covers the invasion event from the NPC's panel to the ranking shown on the invaded map. Opening
 * an NPC fills a panel with the name and conditions, and its enter button either sends a request
 * or refuses with a toast. On the map, reports from the server fill the tracker, which counts the
 * remaining time down by itself between them.
 */
#include "engine/text/Markup.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/LeftRank(Clone)";
constexpr int invadedMap = 302;

using DemonInvasion = InWorld;

TEST_F(DemonInvasion, TheNpcShowsTheInvasionAndSlidesOutAsItSendsThePlayerIn) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_11"));
    // Lets the panel finish sliding in before it is read and clicked.
    wait(0.25);
    EXPECT_EQ(text(entry + "/name"), "魔族入侵");
    EXPECT_EQ(text(entry + "/condition"),
              "活动时间：<color=#00ff00>12:00-12:30</color>\n开启条件：<color=#00ff00>60</color>");
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{.id = "mzrq", .pos = 1}));
    // The request is already out while the panel is still sliding away.
    EXPECT_TRUE(shown(entry));
    wait(0.25);
    EXPECT_FALSE(shown(entry));
}

TEST_F(DemonInvasion, TheTrialAsksForEnoughRebirths) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_77"));
    wait(0.25);
    EXPECT_EQ(text(entry + "/name"), "秘境试炼");
    EXPECT_EQ(text(entry + "/condition"),
              "活动时间：<color=#00ff00>全天</color>\n开启条件：<color=#00ff00>1 转</color>");
    click(entry + "/enter");
    // A player without a rebirth is stopped on the client, and the panel stays open.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(toasts(), Contains("转生等级达到6转可进！"));
    EXPECT_TRUE(shown(entry));
}

TEST_F(DemonInvasion, ARebornPlayerGoesStraightIntoTheTrial) {
    PlayerManager::setZhuan(1);
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_77"));
    wait(0.25);
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{.id = "mjsl_1", .pos = 1}));
    EXPECT_FALSE(shown(entry)) << "at once, without the slide";
}

TEST_F(DemonInvasion, TheRankingColoursThePodiumAndShowsNamesAsTyped) {
    enterMap(invadedMap);
    ASSERT_TRUE(shown(tracker));
    EXPECT_EQ(text(tracker + "/txtScore"), "我的积分：0") << "the template's, before any report";
    const std::string marked = "<color=#00ff00>夜雨</color>";
    // The own score and rank are fields of their own and are not looked up in the list: rank 9 is
    // shown beside seven rows. Row 4 checks that tags inside a name are escaped before the row's
    // colour is put round it.
    receive(server::mzrqInfo{
        .myScore = 40,
        .myRank = 9,
        .secLeft = 1,
        .list = {{"甲", 70}, {"乙", 60}, {"丙", 50}, {marked, 40}, {"戊", 30}, {"己", 20}, {"庚", 10}}});
    EXPECT_EQ(text(tracker + "/txtScore"), "我的积分：40");
    EXPECT_EQ(text(tracker + "/txtRank"), "排名：9");
    const std::string rows = tracker + "/rankList/";
    EXPECT_EQ(text(rows + "#1/name"), "<color=#FF0000>甲</color>");
    EXPECT_EQ(text(rows + "#2/score"), "<color=#FFD700>60</color>");
    EXPECT_EQ(text(rows + "#3/rank"), "<color=#9400d3>3</color>");
    EXPECT_EQ(text(rows + "#4/name"), "<color=#FFFFFF>" + literal(marked) + "</color>");
    EXPECT_EQ(text(rows + "#7/rank"), "<color=#FFFFFF>7</color>");
    EXPECT_FALSE(shown(rows + "#8"));

    wait(1.05);
    EXPECT_EQ(text(tracker + "/txtTime"), "00:00:00");
    // The countdown stops at zero and does not run below it.
    wait(2);
    EXPECT_EQ(text(tracker + "/txtTime"), "00:00:00");

    // A shorter list has to hide the rows left over from the seven before. From 100 seconds, one
    // step leaves 99, which reads 00:01:39.
    receive(server::mzrqInfo{.secLeft = 100, .list = {{"甲", 70}}});
    enterMap(2);
    enterMap(invadedMap);
    EXPECT_EQ(text(tracker + "/txtTime"), "00:01:39") << "the old figures resume, with a step at showing";
    EXPECT_FALSE(shown(rows + "#2"));

    // Throws away what the map changes sent, so that the next check sees the exit alone.
    sent();
    click(tracker + "/Exit");
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{}));
    EXPECT_FALSE(shown(tracker));
}

} // namespace
} // namespace jade
