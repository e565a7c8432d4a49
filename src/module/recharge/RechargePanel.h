#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The top-up window.
class RechargePanel {
public:
    static void open() { notBuiltYet("RechargePanel.show"); }
    /// Does nothing unless the window is shown.
    static void updateGoldValue() { notBuiltYet("RechargePanel.updateGoldValue"); }
    static void hideIfBuilt() { notBuiltYet("RechargePanel.hideIfBuilt"); }
};

} // namespace jade
