#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The player's tasks.
class TaskManager {
public:
    /// Redraws the task tracker.
    static void refreshTask() { notBuiltYet("TaskManager.refreshTask"); }
    static void cleanUp() { notBuiltYet("TaskManager.cleanUp"); }
};

} // namespace jade
