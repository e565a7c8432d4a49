#pragma once

#include "component/CellList.h"
#include "component/InstantController.h"
#include "component/TabBar.h"
#include "component/Window.h"

namespace jade {

class ShopItem;

/// The shop window.
class ShopPanel : public Window<ShopPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Shop/ShopPanel";

    ShopPanel();

    static void open() { instance().show(); }
    /// For a feature that finds an item missing: opens the buy dialog for it, without the window.
    static void compelOpen(std::string_view itemId);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void selectTab(int tab);
    void createItem();
    void clearCells();
    void updatePossess();

    TabBar<int> tabs_{{this, &ShopPanel::selectTab}, {"Text"}};
    int tab_ = 0; ///< 0 while it is hidden.
    CellList<ShopItem> cells_;
    InstantController creator_;
};

} // namespace jade
