#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// Hints at what to do next.
class TaskHint : public Singleton<TaskHint> {
public:
    void show() { notBuiltYet("TaskHint.show"); }
    /// Works out anew which hints are hidden.
    static void removeItem() { notBuiltYet("TaskHint.removeItem"); }

    int taskType = 0; ///< The order type of the task that the hints are for.
};

} // namespace jade
