#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "module/mission/BossTables.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/taskBg/huodongBody/CaptureTheFlag(Clone)";
const std::string tip = "uiLayer/CaptureTheFlagTip(Clone)";
constexpr int battleMap = 306;

using CaptureTheFlag = InWorld;

server::wzzcInfo report(int camp, int showBack) {
    return {.secLeft = 245,
            .teamScore = 3,
            .enemyScore = 1,
            .list = {{0, "<color=#00ff00>夜雨</color>", 90}, {1, "风清扬", 80}},
            .myRank = 2,
            .myData = {camp, "星岭霜郎", 80},
            .myFlag = 1,
            .myKill = 2,
            .myDie = 3,
            .myAssist = 4,
            .showBack = showBack};
}

TEST_F(CaptureTheFlag, TheScoreShowsEachCampOnItsOwnCounterAndTheRankingInCampColours) {
    enterMap(battleMap);
    receive(report(1, 1));
    ASSERT_TRUE(shown(tracker));
    EXPECT_EQ(text(tracker + "/blueFlag"), "3") << "the hero's camp is blue";
    EXPECT_EQ(text(tracker + "/redFlag"), "1");
    EXPECT_EQ(text(tracker + "/time"), "4:5");
    EXPECT_EQ(text(tracker + "/rankList/rows/1/name"),
              "<color=#FF0000>" + literal("<color=#00ff00>夜雨</color>") + "</color>");
    EXPECT_EQ(text(tracker + "/rankList/rows/2/rank"), "<color=#18C3FF>2</color>");
    EXPECT_THAT(texts(tracker), testing::IsSupersetOf({"1", "2", "3", "4", "星岭霜郎"}));

    receive(report(0, 1));
    EXPECT_EQ(text(tracker + "/redFlag"), "3");
    wait(1.05);
    EXPECT_EQ(text(tracker + "/time"), "4:4");
}

TEST_F(CaptureTheFlag, TheWayBackIsOnlyAskedForWhileAllowed) {
    enterMap(battleMap);
    sent();
    click(tracker + "/back");
    EXPECT_THAT(sent(), ElementsAre(request::wzzcBack{})) << "allowed until the first report";
    receive(report(0, 0));
    click(tracker + "/back");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(node(tracker + "/quit").get<Image>().grey);
    click(tracker + "/quit");
    EXPECT_THAT(sent(), ElementsAre(request::fubenLeave{})) << "greyed, it still works";
    receive(report(0, 1));
    EXPECT_FALSE(node(tracker + "/quit").get<Image>().grey);

    click(tracker + "/Tip");
    EXPECT_TRUE(shown(tip));
    click(tip + "/bg");
    EXPECT_FALSE(shown(tip));
}

TEST_F(CaptureTheFlag, TheTimeStopsAtZero) {
    enterMap(battleMap);
    server::wzzcInfo ended = report(0, 1);
    ended.secLeft = 0;
    receive(ended);
    wait(2);
    EXPECT_EQ(text(tracker + "/time"), "0:0");
}

TEST_F(CaptureTheFlag, TheNpcShowsTheFloorsRewardsWithTheirCounts) {
    ASSERT_TRUE(TaskManager::openNpcPanel("npc_83"));
    frame();
    const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
    ASSERT_TRUE(shown(entry));
    EXPECT_EQ(text(entry + "/name"), "王者战场");
    EXPECT_EQ(text(entry + "/condition"),
              "活动时间：<color=#00ff00>21:10-21:40</color>\n开启条件：<color=#00ff00>60</color>");
    const auto floor = excel::Boss.at("wzzc");
    EXPECT_EQ(node(entry + "/Content").childCount(), floor->enterItemId2.empty() ? 1 : 2);
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::bossEnter{.id = "wzzc", .pos = 1}));
    EXPECT_FALSE(shown(entry)) << "it does not slide";
}

TEST_F(CaptureTheFlag, AFloorWithoutASecondRewardShowsOne) {
    TableStore::applyOverride("Boss", TableLiteral::parse(R"(wzzc = { enterItemId2 = "" })"));
    TaskManager::openNpcPanel("npc_83");
    frame();
    EXPECT_EQ(node("uiLayer/CommonMissionNpc(Clone)/Content").childCount(), 1);
}

} // namespace
} // namespace jade
