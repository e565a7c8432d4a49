/*
 * Builds the scene paths by which tests find the tracker, its rows, their go buttons and the task
 * dialog.
 */
#pragma once

#include <string>

namespace jade::paths {

inline const std::string tracker = "mainUILayer/MainUI(Clone)/Task(Clone)/";
inline const std::string taskRows = tracker + "taskBg/rectBody/taskContent/";
inline const std::string taskDialog = "topLayer/Task(Clone)/";

inline std::string goButtonOf(const std::string& taskId) {
    return taskRows + taskId + "/gotoBtn";
}

} // namespace jade::paths
