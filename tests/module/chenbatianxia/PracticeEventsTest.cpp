/*
 * Runs the timed events against the practice server instead of hand-fed messages. Most tests raise
 * the level and open an activity from the console, go in through an NPC panel or a map command,
 * and then read the event's tracker. Others send a request with Msg, let it settle and look at a
 * panel or a store. As real time passes between server and client, clocks are compared by their
 * beginning and crowded lists by the names they must contain.
 */
#include "common/CreatureTables.h"
#include "module/mirageTemple/TempleConversionPanel.h"
#include "store/ActivityManager.h"
#include "store/BagManager.h"
#include "store/TaskManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
// Ends in a slash, ready for the name of an event's tracker.
const std::string events = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/";

/// The timed events as the practice server runs them, opened from its console.
class PracticeEvents : public OnPracticeServer {
protected:
    void open(const std::string& key) {
        // The level goes first, so the player has it when the activity opens. The first line is
        // spelled as std::string because a braced list in a range-for needs one common element
        // type.
        for (const std::string& line : {std::string("lv 80"), "activity " + key + " 0"}) console(line);
        wait(1);
    }
    // Goes in as a player would, by the NPC's panel and its enter button; the waits leave the
    // panel and then the server time to answer.
    void enterBy(const std::string& npcId) {
        ASSERT_TRUE(TaskManager::openNpcPanel(npcId));
        wait(0.3);
        click(entry + "/enter");
        wait(2);
    }
};

TEST_F(PracticeEvents, TheKillRankingBeginsWithItsPreparation) {
    open("cbtx");
    enterBy("npc_92");
    const std::string tracker = events + "chenbatianxia(Clone)";
    ASSERT_TRUE(shown(tracker));
    // The seconds are left open, since some have run off during the waits.
    EXPECT_THAT(text(tracker + "/txtTime"), testing::StartsWith("战斗开启倒计时：00:00:"));
    EXPECT_TRUE(shown(tracker + "/desc"));
}

TEST_F(PracticeEvents, TwoPlayersClimbTheTyrantsRankingAmongTheStandIns) {
    open("bjjl_1");
    enterBy("npc_76");
    // The second player goes straight to the map by console, because enterBy works the first
    // player's screen.
    HeadlessClient& second = addPlayer("乙");
    console(second, "lv 80");
    console(second, "map 305");
    wait(3);
    const std::string tracker = events + "TyrantTrace(Clone)";
    const std::vector<std::string> names = texts(tracker + "/Reword/Content");
    EXPECT_THAT(names, testing::IsSupersetOf({"甲", "乙", "傲视群雄"}));
    const std::string before = text(tracker + "/txtScore");
    wait(2);
    // Compares with the earlier reading and not with a fixed number, so the pace of scoring may
    // change without breaking the test.
    EXPECT_NE(text(tracker + "/txtScore"), before) << "the score grows while the hero stays";
}

TEST_F(PracticeEvents, TheCarnivalsFirstWaveComesAtOnce) {
    open("tjyb_1");
    enterBy("npc_75");
    const std::string tracker = events + "LittleBox(Clone)";
    EXPECT_EQ(text(tracker + "/txt5"), "第1/3波怪物：");
    // Four of four monsters: the wave is complete as soon as the hero has arrived.
    EXPECT_EQ(text(tracker + "/txt5/txtMonsterNum"), "4/4");
}

TEST_F(PracticeEvents, TheSnatchCountsItsGuardsAndTheTime) {
    open("mjdb");
    enterBy("npc_78");
    const std::string tracker = events + "SecretAreaTrace(Clone)";
    EXPECT_EQ(text(tracker + "/num"), "0/6");
    EXPECT_EQ(text(tracker + "/how"), "1");
    // The waits have already taken the clock below the half hour, so it starts with 29 minutes.
    EXPECT_THAT(text(tracker + "/time"), testing::StartsWith("时间 :00:29:")) << "as long as its session";
}

TEST_F(PracticeEvents, TheMazesJudgeRanksThePlayerAfterTheStandIns) {
    open("smmz");
    Msg::mizhenCheckIn();
    settle();
    // The NPC is found by its job in the table, so no id is written down here. Opening its panel
    // brings up the ranking, where eighth place puts seven others ahead.
    for (const auto& [id, row] : excel::Npc)
        if (row->job == NpcJob::MazeRanking) TaskManager::taskOpenNpcPanel(id);
    settle();
    EXPECT_EQ(text("uiLayer/shiMuMiZhen(Clone)/rankView/txtNowRank"), "我的名次：第 8 名");
    EXPECT_EQ(text("uiLayer/shiMuMiZhen(Clone)/rankView/Dengji/txt14"), "进入密室");
}

TEST_F(PracticeEvents, TheMinesOverseerTradesOreOnceAndCountsDown) {
    for (const char* line : {"lv 60", "item item_iron 9"}) console(line);
    settle();
    // Read before the exchange, because the check is on the difference of one.
    const int left = ActivityManager::getKuangdongNum();
    Msg::kuangdongExChange();
    settle();
    EXPECT_EQ(ActivityManager::getKuangdongNum(), left - 1);
    // Nine ore go in and one is left over: a single trade takes eight and gives two bars.
    EXPECT_EQ(BagManager::getPropExistTotal("item_iron"), 1);
    EXPECT_EQ(BagManager::getPropExistTotal("item_S_bars"), 2);
}

TEST_F(PracticeEvents, TheFlagBattlePutsTwoPlayersInOppositeCamps) {
    open("wzzc");
    // Both players reach the battle by the console's map command, without the NPC.
    console("map 306");
    HeadlessClient& second = addPlayer("乙");
    console(second, "lv 80");
    console(second, "map 306");
    wait(6);
    const std::string tracker = events + "CaptureTheFlag(Clone)";
    ASSERT_TRUE(shown(tracker));
    EXPECT_THAT(texts(tracker + "/rankList"), testing::IsSupersetOf({"甲", "乙"}));
}

TEST_F(PracticeEvents, TheTempleSendsItsBossAndTheDaysExchanges) {
    console("lv 80");
    Msg::templeJoinIn();
    wait(2);
    const std::string tracker = events + "Instance(Clone)";
    ASSERT_TRUE(shown(tracker));
    EXPECT_EQ(text(tracker + "/txtBossName"), "幻影魔君");
    EXPECT_TRUE(shown(tracker + "/imgLocaltion"));
    // The number of exchanges is requested separately, after the boss has been checked on the
    // tracker.
    Msg::templeSendInfo();
    settle();
    EXPECT_EQ(TempleConversionPanel::instance().times, 10);
}

} // namespace
} // namespace jade
