#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The first top-up window.
class FirstChargePanel {
public:
    static void pfLogin(int /*firstChargeTaken*/) { notBuiltYet("FirstChargePanel.pfLogin"); }
};

} // namespace jade
