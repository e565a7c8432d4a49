#pragma once

#include "component/Window.h"
#include "module/bag/StoreSlots.h"
#include "store/Enums.h"

namespace jade {

/// The treasure warehouse, a page of the digging window: what digging won, until the player takes it into the
/// bag. It is built on first use and then lives inside the digging window.
class PreciousWarehousePanel : public Window<PreciousWarehousePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Precious/PreciousWarehouse";

    static constexpr BagKind getBagEnum() { return BagKind::Precious; }
    /// Redraws the page if it is shown.
    static void bagUpdate();

private:
    void onInit() override;
    void onShow() override;
    void redraw();
    void gridClick(const ItemPtr& stack);

    StoreSlots listIcon_;
};

} // namespace jade
