#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/DelegateSell/AuctionItem.h"
#include "module/DelegateSell/FilterMenu.h"

namespace jade {

class Toggle;

/// The market's page for browsing and buying.
class Auction : public Window<Auction> {
public:
    static constexpr auto uiPath = "UI/Prefab/DelegateSell/Auction";

    /// Resets the filters. The page number stays.
    void clearData();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void toggleMenu(FilterMenu* menu);
    void chooseType(int entry);
    void chooseQuality(int quality);
    void chooseJob(Job job, bool isOn);
    /// Also closes the drop-downs.
    void showFilters();
    Toggle& toggleOf(Job job) const;
    void turnPage(int step);
    void showHelp();

    void setList(const std::vector<MarketListing>& list, std::int64_t maxPage);
    void clearRows();
    void tick();

    MarketQuery query_;
    std::int64_t maxPage_ = 1;
    FilterMenu typeMenu_, qualityMenu_;
    CellList<AuctionItem> rows_{TYPE_AUCTION_ITEM};
};

} // namespace jade
