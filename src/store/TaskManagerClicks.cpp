// What a click on a task, or on an NPC, does.

#include "store/TaskManager.h"

#include "common/CreatureTables.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/noticeWindow/windows/TaskHint.h"
#include "module/task/TaskPanel.h"
#include "module/task/TaskProxy.h"
#include "module/team/TeamPanel.h"
#include "scene/MapManager.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int guildWarehouseTab = 3;

// Level and zhuan goals are checked against the hero, OTYPE_EQUIPLV against the progress that the
// server counted. For a level goal of 50, a hero of level 49 gets hints and one of level 50 does
// not.
bool needsHints(const TaskRow& task, std::int64_t progress) {
    switch (task.orderType) {
    case OTYPE_LEVEL: return PlayerManager::player().level < task.taskData.count;
    case OTYPE_EQUIPLV: return progress < task.taskData.count;
    case OTYPE_EQUIPREC: return true;
    case OTYPE_NORMALZHUAN: return PlayerManager::player().zhuan < task.taskData.count;
    default: return false;
    }
}

void showHints(TaskOrderType type) {
    TaskHint& hints = TaskHint::instance();
    hints.taskType = type;
    hints.show();
}

// The event goes out for any hero, but the tab is chosen only for a member of a guild.
void openGuildWarehouse() {
    EventManager::Notify(events::openGuild);
    if (PlayerManager::isExistGuild()) GuildPanel::instance().setTabIndex(guildWarehouseTab);
}

// taskOpenNpcPanel passes only jobs above Talk, so the last case merely completes the switch.
void openFunction(NpcJob job) {
    switch (job) {
    case NpcJob::Recycle: return TaskManager::onReceivePanel();
    case NpcJob::Warehouse: return TaskManager::onWarehousePanel();
    case NpcJob::MazeDescription: return TaskManager::onShiMuMiZhenDesc();
    case NpcJob::MazeRanking: return TaskManager::onShiMuMiZhenByJob(job);
    case NpcJob::Talk: return;
    }
}

// Takes a main or a daily record. The dialog is filled before it appears.
void showInDialog(const auto& record) {
    TaskPanel& dialog = TaskPanel::instance();
    dialog.updatView(record);
    dialog.show();
}

} // namespace

// Team and forging tasks end with their window. Donations and hints open one and still go on to
// the server, which does the walking. An id that is not in the main table, such as that of a daily
// task from the completion prompt, goes straight to the server.
void TaskManager::onTaskClick(const std::string& taskId) {
    if (const auto task = getTaskDataByTaskId(taskId)) {
        if (task->orderType == OTYPE_TEAM) return TeamPanel::instance().show();
        if (task->orderType == OTYPE_EQUIPSTRENG) return MainUI::instance().mainUIBtns().onBtnForging();
        if (task->orderType == OTYPE_EQUIPDON) openGuildWarehouse();
        if (needsHints(*task, getFinishNum(taskId))) showHints(task->orderType);
    }
    Msg::taskGo(taskId);
}

void TaskManager::checkAutoCickTask(bool ignoreCap) {
    if (!ignoreCap && MapManager::instance().isAutoBattleMap()) return;
    if (UIManager::instance().uiState != UIState::normal) return;
    // The call that finds the first refresh still pending uses it up and clicks nothing; a later
    // call does the clicking.
    if (TaskProxy::isFirstRefreshTask()) return TaskProxy::setFirstRefreshTask();
    if (const auto click = TaskProxy::getAutoTaskData()) click->clickFun();
}

// The first task of this NPC is kept unless a main task follows. With two side tasks and then a
// main one, the first side task matches, the second is passed over and the main one takes its
// place.
const TaskRecord* TaskManager::taskAt(std::string_view npcId) const {
    const TaskRecord* match = nullptr;
    for (const TaskRecord& record : taskList_) {
        const auto row = getTaskDataByTaskId(record.taskId);
        if (row && row->taskData.npcRefId == npcId && (!match || row->taskType == TTYPE_MAIN))
            match = &record;
    }
    return match;
}

// Daily tasks belong to a single NPC, the one that the activity table names. If several records
// fit, the last is taken.
const DailyTaskRecord* TaskManager::dailyTaskAt(std::string_view npcId) const {
    if (npcId != excel::ActivityMgr.at("cmrw")->npcId) return nullptr;
    const DailyTaskRecord* match = nullptr;
    for (const DailyTaskRecord& record : dailyTaskList_)
        if (record.dailyTaskType == slayerType) match = &record;
    return match;
}

void TaskManager::taskOpenNpcPanel(const std::string& npcId) {
    const auto npc = excel::Npc.findOrLog(npcId);
    if (!npc) return;

    TaskManager& self = instance();
    // While a new feature is being presented, task dialogs are held back and the click falls
    // through to the NPC's other uses.
    if (UIManager::instance().uiState != UIState::newSystemOpen) {
        if (const TaskRecord* task = self.taskAt(npcId)) return showInDialog(*task);
        if (const DailyTaskRecord* daily = self.dailyTaskAt(npcId)) {
            // Remembered so that refStar and refresh can find the daily task again without a
            // click.
            self.NPCID_ = npcId;
            return showInDialog(*daily);
        }
    }
    if (openNpcPanel(npcId)) return;
    // Relies on the order of NpcJob: a job with a function has to come after Talk, or the NPC
    // would just speak.
    if (npc->job > NpcJob::Talk) return openFunction(npc->job);
    TaskPanel::instance().showNpcMsg(npcId);
    TaskPanel::instance().show();
}

void TaskManager::refStar() {
    if (const DailyTaskRecord* daily = instance().dailyTaskAt(instance().NPCID_))
        TaskPanel::instance().refStar(*daily);
}

void TaskManager::refresh() {
    // Looked up afresh, because a new daily list replaces the records. A hero below the level
    // limit sees the dialog close even if another step is waiting.
    const DailyTaskRecord* daily = instance().dailyTaskAt(instance().NPCID_);
    if (daily && PlayerManager::player().level >= Define::dailyTaskAuto())
        TaskPanel::instance().updatView(*daily);
    else
        TaskPanel::instance().onClosePanel();
}

} // namespace jade
