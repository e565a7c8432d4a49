#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The bag window.
class BagPanel {
public:
    /// Each does nothing unless the window is shown.
    static void bagUpdate() { notBuiltYet("BagPanel.bagUpdate"); }
    static void updateMoney() { notBuiltYet("BagPanel.updateMoney"); }
    static void updateBindMoney() { notBuiltYet("BagPanel.updateBindMoney"); }
    static void updateGold() { notBuiltYet("BagPanel.updateGold"); }
    static void updateBindGold() { notBuiltYet("BagPanel.updateBindGold"); }
};

} // namespace jade
