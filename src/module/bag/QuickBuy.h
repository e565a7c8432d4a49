#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/shop/ShortcutBuyItem.h"

namespace jade {

/// The panel that sells a potion and other everyday goods beside the bag.
class QuickBuy : public Window<QuickBuy> {
public:
    static constexpr auto uiPath = "UI/Prefab/bag/BackpackPanel3";

private:
    void onInit() override;
    void onShow() override;
    void onHide() override { rows_.clear(); }
    void onClose();

    CellList<ShortcutBuyItem> rows_{TYPE_SHORTCUTBUY_ITEM};
};

} // namespace jade
