#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The task tracker.
class TaskView {
public:
    void clearData() { notBuiltYet("TaskView.clearData"); }
};

} // namespace jade
