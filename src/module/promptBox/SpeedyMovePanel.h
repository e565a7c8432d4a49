#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Counts down to a teleport during a long walk.
class SpeedyMovePanel {
public:
    static void closeMove() { notBuiltYet("SpeedyMovePanel.closeMove"); }
};

} // namespace jade
