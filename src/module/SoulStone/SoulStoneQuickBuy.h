#pragma once

#include "component/CellList.h"
#include "component/PooledSlot.h"
#include "module/SoulStone/SoulStoneViews.h"

namespace jade {

/// A row of the soul stones' quick buy: one shop row, bought one at a time with no question asked.
class SoulStoneQuickBuyItem : public Cell<SoulStoneQuickBuyItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/SoulStone/ShortcutBuyItem";

    void onInit(int shopId);
    /// Gives the item slot back to its pool.
    void clearGrid() { slot_.release(); }
    void clearData() { clearGrid(); }

private:
    PooledSlot slot_;
};

inline constexpr PoolType<SoulStoneQuickBuyItem> TYPE_SOULSTONE_SHOP_ITEM{"TYPE_SOULSTONE_SHOP_ITEM"};

/// What the shop sells of the shown stone's material, with the player's gold and bound gold beside it. The
/// rows are listed afresh whenever another stone is shown.
class SoulStoneQuickBuy : public SoulStoneView {
public:
    void onInit() override;

private:
    void updateView();
    void updateMoney();
    void clearEvent() override;

    CellList<SoulStoneQuickBuyItem> rows_{TYPE_SOULSTONE_SHOP_ITEM};
};

} // namespace jade
