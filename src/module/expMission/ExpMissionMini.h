#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The tracker of defending the city.
class ExpMissionMini {
public:
    /// Does nothing unless the window is shown.
    static void refresh() { notBuiltYet("ExpMissionMini.refresh"); }
};

} // namespace jade
