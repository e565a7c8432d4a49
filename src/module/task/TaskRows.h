#pragma once

#include "component/CellList.h"
#include "module/task/TaskItem.h"

namespace jade {

class UISprite;

/// The tracker's first tab. A row keeps its place from one redraw to the next, whatever it then shows.
class TaskRows : public ScriptBehaviour {
public:
    /// Also tells `TaskProxy` which row may be clicked without a tap.
    void refreshTask(const std::vector<TaskRecord>& tasks, const std::vector<DailyTaskRecord>& dailyTasks);
    /// Makes the tracker's backing as tall as the rows, up to the whole body, so that a short list hides
    /// little of the map. The other tabs take the whole body.
    void fitBacking(bool isShown);

private:
    TaskItem& nextRow();
    template <class Record>
    TaskItem& addTask(const Record& record);
    void addActivities();
    void trim();
    void onGotoTask(const std::string& taskId, const Ref<TaskItem>& row);
    void playTaskEffect(TaskItem& row);

    CellList<TaskItem> taskItemList_{TYPE_TASK_ITEM};
    std::size_t used_ = 0;
    Ref<UISprite> taskEffect_;
    /// A completed task lights up by itself only once in a run of the client.
    bool hasLitCompletedRow_ = false;
};

} // namespace jade
