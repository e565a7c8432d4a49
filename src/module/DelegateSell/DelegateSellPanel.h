#pragma once

#include "component/TabBar.h"
#include "component/Window.h"

namespace jade {

/// The consignment market. Its three pages, for buying, selling and the player's own listings, are windows of
/// their own, which it builds as they are first chosen.
class DelegateSellPanel : public Window<DelegateSellPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/DelegateSell/DelegateSellPanel";

private:
    void onInit() override;
    void onShow() override { tabs_.select(0); }
    void onHide() override;
    void selectTab(std::size_t tab);

    TabBar<std::size_t> tabs_{{this, &DelegateSellPanel::selectTab}, {"txt"}};
    std::optional<std::size_t> tab_;
};

} // namespace jade
