#include "module/dailyActivity/ActivityTables.h"
#include "module/task/TaskPanel.h"
#include "module/task/TaskPaths.h"
#include "practice/Feature.h"
#include "practice/world/WorldNotices.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

using namespace paths;

class Story : public OnPracticeServer {
protected:
    std::string step() {
        const TaskRecord* main = TaskManager::getMainTask();
        return main ? main->taskId : "";
    }
    void awaitDialog() {
        ASSERT_TRUE(waitUntil([] { return TaskPanel::instance().isShow(); }, 90)) << "at " << step();
        wait(0.3);
    }
    /// Presses the dialog's button when the hero has got there, and the tracker's row if it stops on the way.
    void playUntil(const std::string& goal) {
        for (int turn = 0; turn < 60 && step() != goal; ++turn) {
            if (TaskPanel::instance().isShow())
                click(taskDialog + "MainTask/Get");
            else
                click(goButtonOf(step()));
            wait(0.5);
            if (waitUntil([&] { return TaskPanel::instance().isShow() || step() == goal; }, 15)) wait(0.3);
        }
        ASSERT_EQ(step(), goal);
    }
};

TEST_F(Story, TheTrackerAloneLeadsANewRoleToItsFirstWeapon) {
    settle();
    ASSERT_NO_FATAL_FAILURE(playUntil("task_1_5"));
    EXPECT_EQ(PlayerManager::player().level, 20);

    click("topLayer/SpeedyEquipPanel(Clone)/Equip");
    settle();
    EXPECT_EQ(step(), "task_1_6");
}

TEST_F(Story, TheSlayerTaskIsTakenHuntedAndPaid) {
    console("task task_1_14_01");
    console("lv 60");
    console("map 2 -400 -400");
    wait(3);
    const std::string daily = node(taskRows).getChild(1).name();
    click(goButtonOf(daily));
    ASSERT_NO_FATAL_FAILURE(awaitDialog());
    click(taskDialog + "AcceptTask/Accept");
    settle();
    EXPECT_THAT(texts(taskRows + daily), Contains(HasSubstr("(0/")));

    practiceServer.withRole(*this, [&](practice::Role& role) {
        const TaskObjective goal = excel::dailyTask::dailyTask.at(daily)->taskData;
        for (int kill = 0; kill < goal.count; ++kill) tell(practice::MonsterKilled{role, goal.monsterRefId});
    });
    wait(0.5);
    click("**/msgPanel(Clone)/confirm");
    ASSERT_NO_FATAL_FAILURE(awaitDialog());
    const std::string promised = text(taskDialog + "SlayerTask/txtEPValue");
    click(taskDialog + "SlayerTask/Award1");
    settle();
    EXPECT_EQ(std::to_string(PlayerManager::player().exp), promised);
    EXPECT_THAT(texts(taskRows), Contains("去找除魔天师(1/12)"));
}

TEST_F(Story, TheMineRowComesAtItsLevelAndLeadsToTheMine) {
    std::string talkedTo;
    practiceServer.withRole(*this, [&](practice::Role&) {
        practice::detail::Listeners<practice::TalkedToNpc>::instance().signal.add(
            [&](const practice::TalkedToNpc& talk) { talkedTo = talk.npcId; });
    });
    settle();
    const auto mineRow = [&] {
        const std::vector<std::string> rows = texts(taskRows);
        return std::ranges::find(rows, "[日常]挖矿") - rows.begin();
    };
    const auto noRow = std::ssize(texts(taskRows));
    EXPECT_EQ(mineRow(), noRow);

    console("lv 50");
    wait(1);
    const auto row = mineRow() / 2; // A title and a body to a row.
    ASSERT_LT(row, std::ssize(texts(taskRows)) / 2);
    click(taskRows + fmt::format("#{}/gotoBtn", row + 1));
    EXPECT_TRUE(waitUntil([&] { return talkedTo == excel::ActivityMgr.at("zskd")->npcId; }, 90));
}

} // namespace
} // namespace jade
