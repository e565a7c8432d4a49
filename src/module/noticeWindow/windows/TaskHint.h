#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Hints at what to do next.
class TaskHint {
public:
    /// Works out anew which hints are hidden.
    static void removeItem() { notBuiltYet("TaskHint.removeItem"); }
};

} // namespace jade
