#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/DelegateSell/SellingItem.h"

namespace jade {

/// The market's page of the player's own listings.
class DelegateSelling : public Window<DelegateSelling> {
public:
    static constexpr auto uiPath = "UI/Prefab/DelegateSell/DelegateSelling";

    /// Gives up the rows, and stops their countdown.
    void clearData();

private:
    void onShow() override;
    void onHide() override;
    void updateInfo(const std::vector<MarketListing>& list);
    void showCount(std::size_t count);
    void countDown();

    CellList<SellingItem> rows_{TYPE_SELLING_ITEM};
};

} // namespace jade
