/*
 * The NPCs of the maze are talked to through TaskManager, and the windows they open are checked
 * against requests and answers. The ranking window has one button whose meaning hangs on the last
 * rank received: with none or 0 it offers registration, with a real rank it leads into the
 * chamber. The reward lines are there without an answer.
 */
#include "common/CreatureTables.h"
#include "store/TaskManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string entry = "uiLayer/CommonMissionNpc(Clone)";
const std::string judge = "uiLayer/shiMuMiZhen(Clone)";

class StoneMaze : public InWorld {
protected:
    /// The NPC of the maze whose job is the one given.
    static std::string npcOf(NpcJob job) {
        // Takes the first row with that job; if there is none, the caller gets an empty id.
        for (const auto& [id, row] : excel::Npc)
            if (row->job == job) return id;
        return "";
    }
};

TEST_F(StoneMaze, TheDescriptionLeadsIn) {
    TaskManager::taskOpenNpcPanel(npcOf(NpcJob::MazeDescription));
    // Time for the window to slide in before it is read and clicked.
    wait(0.25);
    EXPECT_EQ(text(entry + "/name"), "石墓迷宫");
    EXPECT_EQ(text(entry + "/condition"),
              "活动时间：<color=#00ff00>14:00-14:30</color>\n开启条件：<color=#00ff00>60级</color>");
    click(entry + "/enter");
    EXPECT_THAT(sent(), ElementsAre(request::mizhenEnter{}));
    EXPECT_FALSE(shown(entry));
}

TEST_F(StoneMaze, TheJudgeRegistersThePlayerAndThenLetsItIntoTheChamber) {
    TaskManager::taskOpenNpcPanel(npcOf(NpcJob::MazeRanking));
    EXPECT_THAT(sent(), ElementsAre(request::mizhenRank{}));
    wait(0.25);
    ASSERT_TRUE(shown(judge));
    EXPECT_EQ(text(judge + "/rankView/txtNowRank"), "");
    click(judge + "/rankView/Dengji");
    EXPECT_THAT(sent(), ElementsAre(request::mizhenCheckIn{})) << "not registered before the answer";

    receive(server::mizhenCheckIn{.num = 3});
    EXPECT_EQ(text(judge + "/rankView/txtNowRank"), "") << "the check-in's answer alone changes nothing";
    // Rank 0 means not registered. A rank such as 7 counts as registered and changes what the
    // button says and sends.
    receive(server::mizhenRank{.num = 0});
    EXPECT_EQ(text(judge + "/rankView/txtNowRank"), "还未登记");
    EXPECT_EQ(text(judge + "/rankView/Dengji/txt14"), "登记排名");
    receive(server::mizhenRank{.num = 7});
    EXPECT_EQ(text(judge + "/rankView/txtNowRank"), "我的名次：第 7 名");
    EXPECT_EQ(text(judge + "/rankView/Dengji/txt14"), "进入密室");
    click(judge + "/rankView/Dengji");
    EXPECT_THAT(sent(), ElementsAre(request::mizhenBossEnter{}));

    // Talking again asks for the rank anew and forgets the old one. Until the answer comes the
    // label still speaks of entering, yet a click registers, hence the two requests: the first
    // from the talk, the second from the click.
    TaskManager::taskOpenNpcPanel(npcOf(NpcJob::MazeRanking));
    EXPECT_EQ(text(judge + "/rankView/Dengji/txt14"), "进入密室") << "the label waits for the answer";
    click(judge + "/rankView/Dengji");
    EXPECT_THAT(sent(), ElementsAre(request::mizhenRank{}, request::mizhenCheckIn{}));

    wait(0.25); // The second talk slid it in again.
    click(judge + "/closeBtn");
    wait(0.25);
    EXPECT_FALSE(shown(judge));
}

TEST_F(StoneMaze, TheRewardLinesComeInKeyOrderInTheItemsColours) {
    TaskManager::taskOpenNpcPanel(npcOf(NpcJob::MazeRanking));
    const std::string list = judge + "/rankView/rankBody/rankContent/";
    // Ends the test unless there are five lines, as the loop below reads each by its number.
    ASSERT_EQ(node(list).childCount(), 5);
    std::vector<std::string> lines;
    // Nodes count from 1 and the vector from 0, so lines[3] is node #4, the reward for ranks 4 to
    // 10.
    for (int n = 1; n <= 5; ++n) lines.push_back(text(list + fmt::format("#{}/rewardText", n)));
    EXPECT_EQ(lines[0], "第<color=#00ff00>1</color>名：<color=#0088ffff>绑定元宝x12000</color>+"
                        "<color=#0088ffff>金砖（中）x2</color>");
    EXPECT_EQ(lines[3], "第<color=#00ff00>4~10</color>名：<color=#0088ffff>绑定元宝x5000</color>+"
                        "<color=#00f338ff>金砖（小）x2</color>");
    // Cut at the first plus sign, so that the first reward of the last line is compared and the
    // rest left open.
    EXPECT_EQ(lines[4].substr(0, lines[4].find('+')),
              "第<color=#00ff00>11</color>名以后：<color=#0088ffff>绑定元宝x3000</color>");
}

} // namespace
} // namespace jade
