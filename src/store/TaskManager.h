#pragma once

#include "engine/core/Context.h"
#include "module/task/TaskTables.h"
#include "wire/ServerMessages.h"

#include <set>

namespace jade {

enum class NpcJob;

using server::DailyTaskRecord;
using server::TaskRecord;

/// The hero's tasks, as the server last listed them, and what a click on a task or on an NPC does. The server
/// owns every rule, and also walks the hero to a task's target.
class TaskManager : public Singleton<TaskManager> {
public:
    TaskManager();

    // The lists. A record whose id no table holds is logged as it arrives, and never shown.

    static void setTaskList(std::vector<TaskRecord> list);
    static void setdailyTaskList(std::vector<DailyTaskRecord> list);
    /// Redraws the tracker.
    static void refreshTask();
    static void cleanUp();

    /// Both are null for an id that the table lacks.
    static RowPtr<TaskRow> getTaskDataByTaskId(std::string_view taskId) { return excel::Task.find(taskId); }
    static RowPtr<DailyTaskRow> getDailyTaskDataByTaskId(std::string_view taskId) {
        return excel::dailyTask::dailyTask.find(taskId);
    }
    /// Null when there is none; good until the next list.
    static const TaskRecord* getMainTask();
    static std::optional<TaskState> getTaskState(std::string_view taskId);
    /// The progress that the server has counted.
    static std::int64_t getFinishNum(std::string_view taskId);
    /// The early steps of the main story go on without a tap.
    static bool isAutoClickTask(std::string_view taskId);
    /// True while the hero has a daily task, in whatever state.
    static bool isDailyTaskFinish() { return !instance().dailyTaskList_.empty(); }
    /// The mark over an NPC's head: 1 when a task can be handed in there. By default on the current map.
    static int getNpcStateById(std::string_view npcId, std::optional<int> mapId = {});

    // The tracker's texts (TaskManagerTexts.cpp). They are empty for an unknown id.

    static std::string getStateStr(int taskState);
    static std::string getTaskTitle(std::string_view taskId);
    static std::string getTaskBody(std::string_view taskId, std::int64_t count);
    static std::string getDailyTaskTitle(std::string_view taskId, std::string_view type);
    static std::string getDailyTaskBody(const DailyTaskRecord& record);
    static std::string getKuandongTaskTitle();
    static std::string getKuangdongBody();
    static std::string getFubenTaskTitle();
    static std::string getFubenTaskgBody(int runsLeft, int runsInAll);
    static std::string getSwlcTitle();
    static std::string getSwlcBody(int runsLeft, int runsInAll);
    static std::string getActTitle();
    static std::string getActBody();

    // Clicks (TaskManagerClicks.cpp)

    /// Opens the window that the task needs, if any, and has the server walk the hero to its target.
    static void onTaskClick(const std::string& taskId);
    /// Clicks the main task, unless something else is steering. `ignoreCap` clicks even on a map where the
    /// hero fights by itself.
    static void checkAutoCickTask(bool ignoreCap = false);
    /// Opens the first that the NPC has of: a task, the daily task, a window, a function, and a word to say.
    static void taskOpenNpcPanel(const std::string& npcId);
    /// After a new roll of the stars.
    static void refStar();
    /// After a claim, a purchase or an instant finish: the dialog shows the next daily step, or goes away.
    static void refresh();

    // The windows of NPCs (TaskManagerRoutes.cpp)

    /// False when the NPC leads to no feature.
    static bool openNpcPanel(const std::string& npcId);
    static void onReceivePanel();
    static void onWarehousePanel();
    static void onShiMuMiZhenDesc();
    static void onShiMuMiZhenByJob(NpcJob job);
    static void onBlacksmithPanel();

private:
    const TaskRecord* findRecord(std::string_view taskId) const;
    const TaskRecord* taskAt(std::string_view npcId) const;
    const DailyTaskRecord* dailyTaskAt(std::string_view npcId) const;
    void playHandInEffects(const std::vector<TaskRecord>& newList) const;
    void updteAllNpcState();

    std::vector<TaskRecord> taskList_;
    std::vector<DailyTaskRecord> dailyTaskList_;
    std::set<std::pair<int, std::string>> npcList_; ///< The map and the id of each NPC that bears a mark.
    std::string NPCID_;                             ///< Whose click last opened the daily task.
};

} // namespace jade
