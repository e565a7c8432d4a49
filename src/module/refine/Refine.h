#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The window that refines gold into experience.
class Refine {
public:
    static void exprefineRefineExp(int /*times*/) { notBuiltYet("Refine.exprefineRefineExp"); }
    /// Does nothing unless the window is shown.
    static void updateGold() { notBuiltYet("Refine.updateGold"); }
};

} // namespace jade
