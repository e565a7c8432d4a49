#pragma once

#include "component/PooledSlot.h"
#include "component/TabBar.h"
#include "component/Window.h"

#include <array>

namespace jade {

/// The special rings: a tab for the class's own ring and one for the revival ring, the ring worn in the
/// tab's kind (or the chain's first, as a preview), three packs of elite bought and used at once, and the
/// forge view or the chain list, which the facade places inside.
class SpecialRingPanel : public Window<SpecialRingPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/SpecialRing/SpecialRingPanel";

    enum Tab { NONE = 0, CLASS_RING = 1, REVIVAL_RING = 2 };

    /// The packs of elite, in their order.
    static constexpr std::array<std::string_view, 3> elitePacks{"item_xtejiejh", "item_ztejiejh",
                                                                "item_dtejiejh"};

    int tabIndex() const { return tabIndex_; }
    /// Redraws the header from the worn ring of the tab's kind, and tells the forge view and the chain list.
    void updateInfo();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void tabClick(int index);
    void onCloseClick();
    void showList(bool isList);
    void recoveryGrid();

    TabBar<int> tabs_{{this, &SpecialRingPanel::tabClick}, {"Label"}};
    int tabIndex_ = NONE;
    std::string shownId_;
    std::array<PooledSlot, elitePacks.size()> packSlots_;
    std::array<bool, elitePacks.size()> isOnSale_{};
};

} // namespace jade
