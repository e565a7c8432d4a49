#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "store/TaskManager.h"

namespace jade {

/// A row of the tracker: a title, an objective, and a button over both.
class TaskItem : public Cell<TaskItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/task/taskItem";

    /// These two also give the node the task's id as its name, by which the tutorial finds it.
    void onInit(const TaskRecord& record);
    void onInit(const DailyTaskRecord& record);
    void onInitSwlc(int runsLeft, int runsInAll);
    void onInitKuangdong();
    void onInitFuben(int runsLeft, int runsInAll);
    void onInitActive();

    /// Set apart from the button's listeners, so that a redraw keeps the one that the tutorial has added.
    Callback<> click;

private:
    void Awake() override;
    void show(std::string_view title, std::string_view body);
};

inline constexpr PoolType<TaskItem> TYPE_TASK_ITEM{"TYPE_TASK_ITEM"};

} // namespace jade
