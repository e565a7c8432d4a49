#pragma once

#include "component/CellList.h"
#include "component/TabBar.h"
#include "component/Window.h"
#include "module/precious/PreciousTables.h"

namespace jade {

/// The points shop, a page of the digging window: on four tabs, purchases and exchanges of a piece from the
/// bag for the next one, paid in treasure score. It is built on first use and then lives inside the window.
class PreciousShopPanel : public Window<PreciousShopPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Precious/PreciousShop";

    struct Commodity {
        int id = 0;
        RowPtr<DigsShopRow> config;
    };

    /// Copies the score from the digging window into the score line.
    void refreshPoint();
    /// The score line and the list.
    void refreshUI();

    int commodityType = 1;
    std::int64_t score = 0;

private:
    void onInit() override;
    void onShow() override;
    void onTab(int tab);
    void refreshList();

    TabBar<int> tabs_{{this, &PreciousShopPanel::onTab}};
    std::vector<Commodity> commodityList_;
    RowList equipList_, itemList_;
};

} // namespace jade
