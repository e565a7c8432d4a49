#pragma once

#include "component/UIBase.h"
#include "engine/core/Log.h"

namespace jade {

/// The task tracker.
class TaskView : public Cell<TaskView> {
public:
    static constexpr auto uiPath = "UI/Prefab/task/Task";
    void onInit() { notBuiltYet("TaskView.onInit"); }
    void commonMap() { notBuiltYet("TaskView.commonMap"); }
    void fubenView(std::string_view) { notBuiltYet("TaskView.fubenView"); }
    void huodongView(std::string_view) { notBuiltYet("TaskView.huodongView"); }
    void onGotoKuandong() { notBuiltYet("TaskView.onGotoKuandong"); }
    void clearData() { notBuiltYet("TaskView.clearData"); }
};

} // namespace jade
