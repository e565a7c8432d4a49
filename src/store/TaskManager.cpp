/*
 * Holds the task lists as the server last sent them and answers questions from them. A new list
 * replaces the old one whole and redraws the tracker; the main list also rebuilds the set of
 * marked NPCs that getNpcStateById reads. What depends on the change between two main lists is
 * worked out before the old one is overwritten. After cleanUp the next main list counts as a first
 * one again.
 */
#include "store/TaskManager.h"

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "manager/AudioManager.h"
#include "module/mainUI/MainUI.h"
#include "module/misc/MsgPanel.h"
#include "module/task/TaskView.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/obj/ObjNpc.h"
#include "utils/DefineTables.h"

namespace jade {
namespace {

// Generic, because main and daily records are separate types that both have a taskState.
constexpr auto isComplete = [](const auto& record) { return record.taskState == TASK_COMPLETE; };

void playCompletionSound() {
    AudioManager::playSystem("taskComplete");
}

// A daily record needs both its own row and the row of its type; setdailyTaskList drops it if
// either is missing.
bool checkKnown(const DailyTaskRecord& record) {
    if (!excel::dailyTask::dailyTask.findOrLog(record.taskId)) return false;
    if (findDailyType(record.dailyTaskType)) return true;
    Log::error("there is no daily type {}", record.dailyTaskType);
    return false;
}

} // namespace

TaskManager::TaskManager() {
    Census::track(this, "TaskManager.taskList", taskList_);
    Census::track(this, "TaskManager.dailyTaskList", dailyTaskList_);
    Census::track(this, "TaskManager.npcList", npcList_);
}

void TaskManager::setTaskList(std::vector<TaskRecord> list) {
    TaskManager& self = instance();
    // The lookup serves just to log unknown ids. Their records stay in the list, so later code has
    // to expect a null row.
    for (const TaskRecord& record : list) excel::Task.findOrLog(record.taskId);

    // An empty old list means a first list, whose finished tasks make no sound. This has to be
    // read before the move below replaces the old list.
    const bool isSoundDue = !self.taskList_.empty() && std::ranges::any_of(list, isComplete);
    self.playHandInEffects(list);
    self.taskList_ = std::move(list);
    refreshTask();
    self.updteAllNpcState();
    if (isSoundDue) playCompletionSound();
}

// A task counts as handed in when it has dropped out of the list and its row is of the completing
// kind. With a and b held and b and c arriving, a has left, and the effect plays if its row has
// STATE_COMPLETE.
void TaskManager::playHandInEffects(const std::vector<TaskRecord>& newList) const {
    for (const TaskRecord& old : taskList_) {
        const auto row = getTaskDataByTaskId(old.taskId);
        const bool hasLeft = std::ranges::count(newList, old.taskId, &TaskRecord::taskId) == 0;
        if (hasLeft && row && row->taskData.type == STATE_COMPLETE) MainUI::instance().playTaskEff();
    }
}

void TaskManager::updteAllNpcState() {
    npcList_.clear();
    for (const TaskRecord& record : taskList_) {
        const auto row = getTaskDataByTaskId(record.taskId);
        // A finished task whose row names no NPC marks nobody.
        if (isComplete(record) && row && !row->taskData.npcRefId.empty())
            npcList_.emplace(row->sceneRefId, row->taskData.npcRefId);
    }
    // The set is complete before the NPCs on the map renew their state.
    if (GameScene* scene = GameScene::current())
        scene->npcList().forEach([](Base& object) {
            if (auto* npc = object.as<ObjNpc>()) npc->setNpcState();
        });
}

void TaskManager::setdailyTaskList(std::vector<DailyTaskRecord> list) {
    std::erase_if(list, std::not_fn(checkKnown));
    // Copied, not moved, since the prompts and the sound below still read the list.
    instance().dailyTaskList_ = list;
    refreshTask();

    // Each finished task gets its own prompt. It holds a copy of the id, because it may be
    // answered after this list is gone.
    for (const DailyTaskRecord& record : list)
        if (isComplete(record))
            MsgPanel::instance().showVeiw("任务完成,是否需要回城", [id = record.taskId] { onTaskClick(id); });
    if (std::ranges::any_of(list, isComplete)) playCompletionSound();
}

void TaskManager::refreshTask() {
    // A list may arrive before the main window exists; asking with ifBuilt avoids creating it
    // here.
    if (MainUI* hud = MainUI::ifBuilt())
        hud->getTaskView().refreshTask(instance().taskList_, instance().dailyTaskList_);
}

void TaskManager::cleanUp() {
    TaskManager& self = instance();
    self.taskList_.clear();
    self.dailyTaskList_.clear();
    self.npcList_.clear();
    self.NPCID_.clear();
}

const TaskRecord* TaskManager::findRecord(std::string_view taskId) const {
    const auto found = std::ranges::find(taskList_, taskId, &TaskRecord::taskId);
    // An empty id finds nothing, whatever the list holds. The pointer leads into taskList_ and
    // dies with the next list.
    return taskId.empty() || found == taskList_.end() ? nullptr : &*found;
}

const TaskRecord* TaskManager::getMainTask() {
    for (const TaskRecord& record : instance().taskList_)
        if (const auto row = getTaskDataByTaskId(record.taskId); row && row->taskType == TTYPE_MAIN)
            return &record;
    return nullptr;
}

std::optional<TaskState> TaskManager::getTaskState(std::string_view taskId) {
    const TaskRecord* record = instance().findRecord(taskId);
    return record ? std::optional(static_cast<TaskState>(record->taskState)) : std::nullopt;
}

std::int64_t TaskManager::getFinishNum(std::string_view taskId) {
    const TaskRecord* record = instance().findRecord(taskId);
    // Zero stands both for no progress and for a task that the hero does not have; getTaskState
    // tells them apart.
    return record ? record->commonData : 0;
}

bool TaskManager::isAutoClickTask(std::string_view taskId) {
    const auto row = getTaskDataByTaskId(taskId);
    // The limit is compared with the level at which the task is accepted, not with the hero's. At
    // a limit of 30, a task for level 30 still goes on by itself and one for 31 waits for a tap.
    return row && row->taskType == TTYPE_MAIN && row->acceptLeve <= Define::autoTaskLv() && !row->isClick;
}

int TaskManager::getNpcStateById(std::string_view npcId, std::optional<int> mapId) {
    const bool isMarked =
        instance().npcList_.contains({mapId.value_or(MapManager::instance().getMapId()), std::string(npcId)});
    return isMarked ? TASK_COMPLETE : 0;
}

} // namespace jade
