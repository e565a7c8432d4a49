#include "module/dailyActivity/ActivityTables.h"
#include "module/task/TaskPanel.h"
#include "module/task/TaskPaths.h"
#include "practice/Feature.h"
#include "practice/world/WorldNotices.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

using namespace paths;

const std::string hint = "tinkShowLayer/TaskHint(Clone)";
const std::string betterPiece = "topLayer/SpeedyEquipPanel(Clone)/Equip";
const std::string dungeonPanel = tracker + "taskBg/fubenBody/DailyMissionMini(Clone)/";

/// A player who follows the story by the tracker: the go button while the hero stands, the dialog's button
/// once he has got there, and whatever window a step opens or names.
class Story : public OnPracticeServer {
protected:
    /// The step of a line that the tracker lists, or "" once the line has ended.
    std::string stepOf(TaskType line) {
        for (const Node* row : node(tracker + "taskBg/rectBody/taskContent").children()) {
            const auto task = excel::Task.find(row->name());
            if (task && task->taskType == line && TaskManager::getTaskState(row->name())) return row->name();
        }
        return "";
    }
    std::string step() { return stepOf(TTYPE_MAIN); }
    int level() { return PlayerManager::player().level; }

    void awaitDialog() {
        ASSERT_TRUE(waitUntil([] { return TaskPanel::instance().isShow(); }, 90)) << "at " << step();
        wait(0.3);
    }
    /// Presses the dialog's button when the hero has got there, and the tracker's row if he stops on the way.
    /// A better piece of equipment is put on, and the ways to a level are waved away.
    void playUntil(const std::string& goal, TaskType line = TTYPE_MAIN) {
        for (int turn = 0; turn < 60 && stepOf(line) != goal; ++turn) {
            if (shown(hint)) click(hint);
            if (shown(betterPiece)) click(betterPiece);
            // The rows are hidden while a window is open, and in a dungeon.
            const bool canGo = shown(goButtonOf(stepOf(line)));
            if (TaskPanel::instance().isShow())
                click(taskDialog + "MainTask/Get");
            else if (canGo)
                click(goButtonOf(stepOf(line)));
            wait(0.5);
            const auto hasNews = [&] {
                return TaskPanel::instance().isShow() || stepOf(line) == goal ||
                       (!canGo && shown(goButtonOf(stepOf(line))));
            };
            if (waitUntil(hasNews, 15)) wait(0.3);
        }
        ASSERT_EQ(stepOf(line), goal);
    }
    /// Does what the window that a step opened asks for, by `act`, and sees the step end.
    void finishIn(const std::string& window, const std::function<void()>& act) {
        const std::string before = step();
        ASSERT_TRUE(waitUntil([&] { return shown(window); }, 90)) << window << " at " << before;
        wait(0.3);
        act();
        ASSERT_TRUE(waitUntil([&] { return step() != before; }, 10)) << "stuck at " << before;
    }
    /// Plays on to a step that a window finishes, and presses the step's go button.
    void goTo(const std::string& taskId) {
        ASSERT_NO_FATAL_FAILURE(playUntil(taskId));
        ASSERT_NO_FATAL_FAILURE(awaitToClick(goButtonOf(taskId)));
    }
    void awaitToClick(const std::string& path) {
        ASSERT_TRUE(waitUntil([&] { return shown(path); }, 30)) << path << " at " << step();
        click(path);
        settle();
    }
    /// Fights the dungeon's monsters on the automatic hunt, and takes its reward, which leads back to town.
    void clearDungeon() {
        const std::string hunt = "**/MainUI(Clone)/**/autoOnHook";
        ASSERT_TRUE(waitUntil([&] { return shown(dungeonPanel + "Exit") && shown(hunt); }, 30)) << step();
        click(hunt);
        ASSERT_TRUE(waitUntil([&] { return shown(dungeonPanel + "GetGift"); }, 180)) << "at " << step();
        click(dungeonPanel + "GetGift");
    }
};

/// By class and sex, for the class's rewards and its way of fighting.
class WholeStory : public Story, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    WholeStory() { newcomer.role = {.name = "甲", .sex = GetParam().second, .job = GetParam().first}; }
};

TEST_P(WholeStory, ANewRolePlaysItByTheTracker) {
    settle();
    ASSERT_NO_FATAL_FAILURE(playUntil("task_1_5"));
    EXPECT_EQ(level(), 20);
    ASSERT_NO_FATAL_FAILURE(finishIn(betterPiece, [&] { click(betterPiece); }));

    // The town: the recycler's window opens where the walk ends.
    ASSERT_NO_FATAL_FAILURE(goTo("task_1_12"));
    ASSERT_NO_FATAL_FAILURE(finishIn("uiLayer/ReceivePanel(Clone)",
                                     [&] { click("uiLayer/ReceivePanel(Clone)/container1/REquipment"); }));
    click("uiLayer/BackpackPanel1(Clone)/Close");

    // The demon slayer's weapon, which the level he gives makes wearable, strengthened for a bought count.
    ASSERT_NO_FATAL_FAILURE(playUntil("task_1_14_01"));
    EXPECT_EQ(level(), 45);
    ASSERT_NO_FATAL_FAILURE(awaitToClick(betterPiece));
    ASSERT_NO_FATAL_FAILURE(awaitToClick(goButtonOf("task_1_14_01")));
    const std::string forging = "uiLayer/Forging(Clone)/";
    ASSERT_NO_FATAL_FAILURE(finishIn(forging + "intensify(Clone)", [&] {
        click(forging + "intensify(Clone)/buyTime/buyTime");
        settle();
        click(forging + "intensify(Clone)/intensify");
    }));
    EXPECT_EQ(PlayerManager::getEquipByArea(AREA_WEAPON)->strengLv(), 1);
    click(forging + "commonModule/Close");

    ASSERT_NO_FATAL_FAILURE(goTo("task_1_15_01"));
    ASSERT_NO_FATAL_FAILURE(finishIn("uiLayer/TeamPanel(Clone)",
                                     [&] { click("uiLayer/TeamPanel(Clone)/MyTeam(Clone)/createTeam"); }));
    click("uiLayer/TeamPanel(Clone)/Close");

    // The two trials: the smith's, and the dungeon whose scroll the innkeeper passed on.
    ASSERT_NO_FATAL_FAILURE(goTo("task_1_16_01"));
    EXPECT_EQ(level(), 70);
    ASSERT_NO_FATAL_FAILURE(finishIn("uiLayer/BlacksmithPanel(Clone)", [&] {
        click("uiLayer/BlacksmithPanel(Clone)/itemContainer/Viewport/#1");
        ASSERT_NO_FATAL_FAILURE(clearDungeon());
    }));
    ASSERT_NO_FATAL_FAILURE(awaitToClick(goButtonOf("task_1_16_02")));
    ASSERT_NO_FATAL_FAILURE(finishIn("uiLayer/DailyMission(Clone)", [&] {
        click("uiLayer/DailyMission(Clone)/Enter");
        ASSERT_NO_FATAL_FAILURE(clearDungeon());
    }));

    // A guild that lets the hero in, and its warehouse, which takes the piece the governor gave.
    ASSERT_NO_FATAL_FAILURE(goTo("task_1_17_01"));
    const std::string guilds = "uiLayer/ApplyGuildPanel(Clone)/";
    ASSERT_NO_FATAL_FAILURE(awaitToClick(guilds + "applyList/Viewport/Content/#1/ApplyGuide"));
    ASSERT_TRUE(waitUntil([] { return PlayerManager::isExistGuild(); }, 10));
    ASSERT_NO_FATAL_FAILURE(awaitToClick("uiLayer/GuildPanel(Clone)/Close"));
    ASSERT_NO_FATAL_FAILURE(awaitToClick(goButtonOf("task_1_17_01")));
    ASSERT_NO_FATAL_FAILURE(finishIn("uiLayer/GuildPanel(Clone)/GuildStorePanel(Clone)", [&] {
        click("uiLayer/GuildPanel(Clone)/GuildStorePanel(Clone)/bagList/**/Grid(Clone)");
        settle();
        click("topLayer/ItemTipsPanel(Clone)/Bg/donate");
    }));
    click("uiLayer/GuildPanel(Clone)/Close");

    // The rebirth, by the first of the ways that the tracker offers.
    ASSERT_NO_FATAL_FAILURE(goTo("task_1_138_01"));
    EXPECT_EQ(level(), 80);
    ASSERT_NO_FATAL_FAILURE(awaitToClick(hint + "/Content/1"));
    ASSERT_NO_FATAL_FAILURE(finishIn("uiLayer/RolePanle(Clone)/RoleRecycle(Clone)", [&] {
        click("uiLayer/RolePanle(Clone)/RoleRecycle(Clone)/leftPart/reincarnation");
    }));
    EXPECT_EQ(PlayerManager::player().zhuan, 1);
    click("uiLayer/RolePanle(Clone)/Close");

    ASSERT_NO_FATAL_FAILURE(playUntil(""));
    EXPECT_EQ(TaskManager::getMainTask(), nullptr);
    ASSERT_NO_FATAL_FAILURE(playUntil("", TTYPE_BRANCH));
    EXPECT_THAT(texts(taskRows), Not(Contains(HasSubstr("[支线]"))));
}

INSTANTIATE_TEST_SUITE_P(EachClass, WholeStory,
                         testing::Values(std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}));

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
