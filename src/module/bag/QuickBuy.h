#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The panel that sells potions beside the bag.
class QuickBuy {
public:
    /// Shows it, and places it with `BagPanel::placeBeside`.
    static void showBesideBag() { notBuiltYet("QuickBuy.show"); }
    /// Hides it if it is shown.
    static void dismiss() { notBuiltYet("QuickBuy.hide"); }
};

} // namespace jade
