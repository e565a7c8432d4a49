#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"

namespace jade {

/// The experience items to take before going offline: those in the bag are used, the others bought and used.
class OfflineQuickUsePanel : public Window<OfflineQuickUsePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Offline/OfflineQuickUse";
    static constexpr int shopTab = 10;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    RowList cells_;
    CellList<Grid> slots_{TYPE_GRID};
};

} // namespace jade
