/*
 * Checks the entry window and the map tracker of the treasure snatch. The entry opens from the NPC
 * or from a main menu button and sends the join request. Server messages with monster counts and a
 * countdown feed the tracker, which is read on map 301 and no longer follows them after exit.
 */
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/SecretAreaTrace(Clone)";
constexpr int areaMap = 301;

using TreasureSnatch = InWorld;

TEST_F(TreasureSnatch, TheEntryIsWrittenOnceAndSlidesOutAsItSendsThePlayerIn) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_78"));
    // The panel needs a moment to slide in or out, so its state is read after this wait.
    wait(0.25);
    ASSERT_TRUE(shown(entry));
    EXPECT_EQ(text(entry + "/name"), "密境夺宝");
    EXPECT_EQ(text(entry + "/condition"),
              "活动时间：<color=#00ff00>15:00-15:30</color>\n开启条件：<color=#00ff00>65</color>");
    EXPECT_EQ(node(entry + "/Content").childCount(), 2);
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::gemsnatchJoinIn{}));
    EXPECT_TRUE(shown(entry)) << "sliding out";
    wait(0.25);
    EXPECT_FALSE(shown(entry));
    click("mainUILayer/MainUI(Clone)/rightTop/mijing");
    wait(0.25);
    EXPECT_TRUE(shown(entry));
    EXPECT_EQ(node(entry + "/Content").childCount(), 2) << "the cells were made once";
}

TEST_F(TreasureSnatch, TheTrackerCountsKillsAndTheTimeThatTheServerLastSent) {
    enterMap(areaMap);
    EXPECT_EQ(text(tracker + "/bossState"), "未击杀");
    EXPECT_EQ(text(tracker + "/num"), "0/0");
    // num is how many are left: 30 - 12 = 18 killed.
    receive(server::gemsnatchMonsterInfo{.index = 1, .totalNum = 30, .num = 12});
    EXPECT_EQ(text(tracker + "/num"), "18/30");
    EXPECT_EQ(text(tracker + "/how"), "1");
    receive(server::gemsnatchMonsterInfo{.index = 2, .totalNum = 1, .num = 0});
    EXPECT_EQ(text(tracker + "/bossState"), "已击杀");
    EXPECT_EQ(text(tracker + "/num"), "1/1");
    // More left than the total would give 3 - 5 = -2; the count stays at 0.
    receive(server::gemsnatchMonsterInfo{.index = 2, .totalNum = 3, .num = 5});
    EXPECT_EQ(text(tracker + "/num"), "0/3");

    // The value arrives before the map is entered and is kept: 90 seconds show as 1:29 on entry,
    // and five more are gone after 5.2 seconds.
    receive(server::gemsnatchJoinIn{.cntDown = 90});
    enterMap(areaMap);
    EXPECT_EQ(text(tracker + "/time"), "时间 :00:01:29");
    wait(5.2);
    EXPECT_EQ(text(tracker + "/time"), "时间 :00:01:24");
    enterMap(2);
    enterMap(areaMap);
    EXPECT_EQ(text(tracker + "/time"), "时间 :00:01:29") << "from the last value again";
    enterMap(areaMap);

    sent();
    click(tracker + "/exit");
    EXPECT_THAT(sent(), ElementsAre(request::gemsnatchLeave{}));
    // Exit stops the clock. The message after it would read 0/4, so the old 0/3 proves that it was
    // ignored.
    wait(2);
    EXPECT_EQ(text(tracker + "/time"), "时间 :00:01:29");
    receive(server::gemsnatchMonsterInfo{.index = 1, .totalNum = 4, .num = 4});
    EXPECT_EQ(text(tracker + "/num"), "0/3") << "no longer listening";
}

TEST_F(TreasureSnatch, AShortCountdownStopsAtZero) {
    receive(server::gemsnatchJoinIn{.cntDown = 2});
    enterMap(areaMap);
    EXPECT_EQ(text(tracker + "/time"), "时间 :00:00:01");
    wait(3);
    EXPECT_EQ(text(tracker + "/time"), "时间 :00:00:00");
}

} // namespace
} // namespace jade
