#pragma once

#include "engine/core/Log.h"

namespace jade {

/// An NPC's task dialog.
class TaskPanel {
public:
    /// Builds the window, and hides it.
    static void preload() { notBuiltYet("TaskPanel.preload"); }
};

} // namespace jade
