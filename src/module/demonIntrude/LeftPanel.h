#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The tracker of the demon invasion.
class LeftPanel {
public:
    static void clearData() { notBuiltYet("LeftPanel.clearData"); }
};

} // namespace jade
