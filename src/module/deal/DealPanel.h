#pragma once

#include "engine/core/Log.h"
#include "store/ItemRecord.h"

namespace jade {

/// The window of a trade between two players.
class DealPanel {
public:
    /// Asks whether to trade with the named player.
    static void dealInvite(const std::string&) { notBuiltYet("DealPanel.dealInvite"); }
    /// Takes the partner, shows the window, and places it with `BagPanel::placeBeside`.
    static void deal(const std::string&) { notBuiltYet("DealPanel.deal"); }
    /// Offers a whole stack of the bag.
    static void clickBagGrid(const ItemPtr&) { notBuiltYet("DealPanel.clickBagGrid"); }
    /// Cancels the trade, if the window is shown.
    static void onClose() { notBuiltYet("DealPanel.onClose"); }
};

} // namespace jade
