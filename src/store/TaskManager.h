#pragma once

#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

struct TaskRow {
    int stageLev = 0;
};

/// The player's tasks.
class TaskManager {
public:
    /// Redraws the task tracker.
    static void refreshTask() { notBuiltYet("TaskManager.refreshTask"); }
    static void cleanUp() { notBuiltYet("TaskManager.cleanUp"); }
    /// The mark over an NPC's head: 1 when a task can be handed in there.
    static int getNpcStateById(std::string_view) { return 0; }
    static void taskOpenNpcPanel(std::string_view) { notBuiltYet("TaskManager.taskOpenNpcPanel"); }
    /// Null when the hero has none.
    static const server::TaskRecord* getMainTask() { return nullptr; }
    static const TaskRow* getTaskDataByTaskId(std::string_view) { return nullptr; }
};

} // namespace jade
