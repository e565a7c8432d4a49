/*
 * Covers the tyrant event from the NPC's entry window to the tracker shown in the main UI on the
 * event's map. Entering the map brings the tracker up, and each baojunQuery reply then sets the
 * ranking, the player's own place and score, and the time left. The clock runs down on the client
 * between replies, so the tests advance time by waiting.
 */
#include "engine/text/Markup.h"
#include "store/TaskManager.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/TyrantTrace(Clone)";
const std::string rows = tracker + "/Reword/Content/";
constexpr int tyrantMap = 305;

using Tyrant = InWorld;

TEST_F(Tyrant, TheNpcTellsBothSessionsAndEntersAtOnce) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_76"));
    wait(0.25);
    EXPECT_EQ(text(entry + "/name"), "暴君降临");
    EXPECT_EQ(
        text(entry + "/condition"),
        "活动时间：<color=#00ff00>13:00-13:20 22:00-22:20</color>\n开启条件：<color=#00ff00>65级</color>");
    click(entry + "/enter");
    // One click is enough: the request goes out and the window closes without asking again.
    EXPECT_THAT(sent(), ElementsAre(request::baojunEnter{}));
    EXPECT_FALSE(shown(entry));
}

TEST_F(Tyrant, TheRankingFollowsTheServersOrderAndNamesAreShownAsTyped) {
    enterMap(tyrantMap);
    // A player name that looks like markup. It must appear with its tags as typed, so the expected
    // text goes through literal().
    const std::string marked = "<color=#ff0000>夜雨</color>";
    receive(server::baojunQuery{
        .list = {{"独孤求败", 900}, {marked, 950}, {"风清扬", 10}}, .rank = 4, .score = 5, .time = 2});
    EXPECT_EQ(text(tracker + "/txtself"), "4");
    EXPECT_EQ(text(tracker + "/txtScore"), "5");
    EXPECT_EQ(text(rows + "1/txt1"), "独孤求败");
    EXPECT_EQ(text(rows + "2/txt1"), literal(marked));
    EXPECT_EQ(text(rows + "2/txt2"), "950") << "the client does not sort";
    // The place number comes from the position in the reply: 950 points stand second, behind 900,
    // because they were sent second.
    EXPECT_EQ(text(rows + "3/txt3"), "3");
    // The row named Item must not show beside the numbered ones.
    EXPECT_FALSE(shown(rows + "Item"));

    receive(server::baojunQuery{.list = {{"风清扬", 20}}, .rank = 1, .score = 30, .time = 2});
    EXPECT_TRUE(shown(rows + "1"));
    // A shorter ranking hides the surplus rows; otherwise names of the last reply would linger
    // below the first.
    EXPECT_FALSE(shown(rows + "2"));
}

TEST_F(Tyrant, TheTimeHoldsAtZeroAndEachShowingTakesASecond) {
    enterMap(tyrantMap);
    receive(server::baojunQuery{.rank = 1, .time = 2});
    // Just over one second takes one step, from 2 to 1. The three seconds after it would lead to
    // -2, but the clock stops at 0.
    wait(1.05);
    EXPECT_EQ(text(tracker + "/txtTime"), "时间00:00:01");
    wait(3);
    EXPECT_EQ(text(tracker + "/txtTime"), "时间00:00:00");

    receive(server::baojunQuery{.rank = 1, .time = 100});
    // Entering the map again shows the tracker anew, which takes one second off right away: 100
    // becomes 99, or 1:39.
    enterMap(tyrantMap);
    EXPECT_EQ(text(tracker + "/txtTime"), "时间00:01:39") << "a showing steps at once";

    sent();
    click(tracker + "/quit");
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{}));
    // Asking to leave halts the clock, so two seconds later it still reads 1:39.
    wait(2);
    EXPECT_EQ(text(tracker + "/txtTime"), "时间00:01:39");
    EXPECT_TRUE(shown(tracker)) << "it stays until the map changes";
}

TEST_F(Tyrant, NothingInTheTrackerCrowdsAnother) {
    enterMap(tyrantMap);
    // More places than the list shows at once, and the player's own further down.
    receive(server::baojunQuery{.list = {{"独孤求败", 9000}, {"夜雨", 950}, {"风清扬", 900}, {"柳如烟", 10}},
                                .rank = 8,
                                .score = 5,
                                .time = 1193});
    frame();
    EXPECT_THAT(crowding(node(tracker)), IsEmpty());
}

} // namespace
} // namespace jade
