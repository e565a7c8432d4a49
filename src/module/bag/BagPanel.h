#pragma once

#include "component/Window.h"
#include "module/bag/StoreSlots.h"

namespace jade {

/// What stands beside the bag, which decides what a click on a slot does.
enum class BagMode {
    Plain = 1, ///< Nothing, the quick-buy panel or recycling: the tips offer to wear, use and discard.
    Warehouse, ///< The tips offer to store.
    Trade,     ///< The stack is offered at once.
};

/// The bag window, and the keeper of the one panel that may stand beside it.
class BagPanel : public Window<BagPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/bag/BackpackPanel1";

    // Each shows the bag with one side panel, in place of any other. None asks for a VIP level.
    static void openWithQuickBuy();
    static void openWithRecycling();
    static void openWithWarehouse();
    /// A trade with the named player has begun.
    static void deal(const std::string& name);
    /// What the recycling button does: it opens recycling for those who may recycle from anywhere.
    static void onRecovery();
    /// Closes the bag and its side panel, which cancels a trade.
    static void onClose();

    /// For a side panel: moves the bag to the left, and the panel to its right.
    static void placeBeside(Node& panel);
    /// For a side panel's own close button: the bag, if it is shown, goes back to the middle.
    static void recentre();

    // These redraw the window if it is shown.
    static void bagUpdate();
    static void updateGold();
    static void updateBindGold();
    static void updateMoney();
    static void updateBindMoney();

    /// Holds until the bag is hidden.
    void setWhereOpen(BagMode mode) { whereOpen_ = mode; }

private:
    void onInit() override;
    void onShow() override { bagUpdate(); }
    void onHide() override { whereOpen_ = BagMode::Plain; }
    void gridClick(const ItemPtr& stack);
    static void onWarehouse();
    static void showIn(BagMode mode);

    StoreSlots slots_;
    BagMode whereOpen_ = BagMode::Plain;
};

} // namespace jade
