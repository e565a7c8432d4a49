/*
 * Checks the carnival's npc window, which enters the event, and its tracker, which counts two
 * times down from server reports. A report sets both counts and restarts the one-second timer, and
 * the texts change when that timer ticks. The waits are therefore chosen to fall just before or
 * just after a tick.
 */
#include "store/TaskManager.h"
#include "support/DrawnPieces.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/LittleBox(Clone)";
constexpr int carnivalMap = 303;

using GoldCarnival = InWorld;

TEST_F(GoldCarnival, TheNpcTellsBothSessionsAndEntersAtOnce) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_75"));
    wait(0.25);
    ASSERT_TRUE(shown(entry));
    EXPECT_EQ(text(entry + "/name"), "元宝嘉年华");
    EXPECT_EQ(
        text(entry + "/condition"),
        "活动时间：<color=#00ff00>11:00-11:15  17:00-17:15</color>\n开启条件：<color=#00ff00>55</color>");
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{.id = "ybjnh", .pos = 1}));
    EXPECT_FALSE(shown(entry)) << "no slide out";
}

TEST_F(GoldCarnival, TheTrackerCountsBothTimesFromEachReport) {
    enterMap(carnivalMap);
    ASSERT_TRUE(shown(tracker));
    receive(server::ybjnhInfo{.bossHasDie = 0,
                              .monsterCntLeft = 12,
                              .secLeft = 600,
                              .round = 2,
                              .monsterCntCap = 20,
                              .roundCap = 5,
                              .secLeftNextRound = 30});
    EXPECT_EQ(text(tracker + "/txtBossState"), "未击杀");
    EXPECT_EQ(text(tracker + "/txt5"), "第2/5波怪物：");
    EXPECT_EQ(text(tracker + "/txt5/txtMonsterNum"), "12/20");
    wait(0.5);
    receive(
        server::ybjnhInfo{.bossHasDie = 1, .secLeft = 600, .round = 5, .roundCap = 5, .secLeftNextRound = 1});
    EXPECT_EQ(text(tracker + "/txtBossState"), "已击杀");
    // This is 1.2 seconds after the first report but 0.7 after the second, so a timer left from
    // the first would already have ticked.
    wait(0.7);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动剩余时间：00:00:00")
        << "the second report restarted the second";
    // Now 1.1 seconds after the second report, one tick has come: 600 becomes 599, shown as
    // 00:09:59, and the 1 second to the next wave becomes 0.
    wait(0.4);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动剩余时间：00:09:59");
    EXPECT_EQ(text(tracker + "/nextTime"), "下一波倒计时：00:00:00");
    wait(1);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动剩余时间：00:09:58") << "one timer only";

    enterMap(carnivalMap);
    wait(1);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动剩余时间：00:09:57")
        << "a second carnival map keeps it running";
    enterMap(2);
    enterMap(carnivalMap);
    wait(2);
    EXPECT_EQ(text(tracker + "/txtTime"), "活动剩余时间：00:09:57") << "another kind of map stopped it";

    // Drops the requests gathered so far, so that the next check sees just what the click sent.
    sent();
    click(tracker + "/quit");
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{}));
    EXPECT_FALSE(shown(tracker));
}

TEST_F(GoldCarnival, TheTrackersValuesStandInOneColumnAndNothingInItCrowds) {
    enterMap(carnivalMap);
    receive(server::ybjnhInfo{.monsterCntLeft = 4,
                              .secLeft = 1800,
                              .round = 1,
                              .monsterCntCap = 4,
                              .roundCap = 3,
                              .secLeftNextRound = 59});
    // One tick has to pass before the two times are written.
    wait(1.05);
    const auto lettersOf = [&](const std::string& path) { return inked(node(tracker + path).get<Text>()); };
    const float column = lettersOf("/txtBossState").min.x;
    EXPECT_NEAR(lettersOf("/txt5/txtMonsterNum").min.x, column, 1);
    // The times are written after their labels, in the same text.
    for (const char* time : {"/txtTime", "/nextTime"}) {
        Text& line = node(tracker + time).get<Text>();
        // Both labels, colon included, are 7 characters long, so caret 7 stands where the digits
        // begin.
        const Rect caret = line.block().caretAt(7);
        const Vec2 corner = line.node().rect().min;
        // The caret is measured from the text's own corner, so that corner is added before the box
        // is turned into world coordinates and compared with the column.
        EXPECT_NEAR(line.node().toWorld().bounds({caret.min + corner, caret.max + corner}).min.x, column, 1)
            << time;
    }
    EXPECT_THAT(crowding(node(tracker)), IsEmpty());
}

} // namespace
} // namespace jade
