#pragma once

#include "component/Window.h"
#include "module/bag/StoreSlots.h"
#include "store/Enums.h"

namespace jade {

/// The warehouse, shown beside the bag by `BagPanel::openWithWarehouse`.
class WarehousePanel : public Window<WarehousePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/bag/BackpackPanel4";

    static constexpr BagKind getBagEnum() { return BagKind::Warehouse; }
    /// Redraws the window if it is shown.
    static void bagUpdate();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void onClose();
    void gridClick(const ItemPtr& stack);

    StoreSlots slots_;
};

} // namespace jade
