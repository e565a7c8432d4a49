#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The tracker of the gold carnival.
class TracePanel {
public:
    static void clearData() { notBuiltYet("TracePanel.clearData"); }
};

} // namespace jade
