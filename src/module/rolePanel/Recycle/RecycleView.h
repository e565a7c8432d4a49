#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/rolePanel/Recycle/recycleBuyItem.h"

namespace jade {

/// The rebirth tab: the next rebirth with its price and bonus, the exchange of bound money for
/// cultivation, and two items on sale. It redraws on every push, shown or not.
class RecycleView : public Window<RecycleView> {
public:
    static constexpr auto uiPath = "UI/Prefab/RoleRecycle/RoleRecycle";
    static constexpr std::array<std::string_view, 2> goods{"item_gjzs", "item_cjzs"};

    void updateRecycle();
    void updateStrength();

private:
    void onInit() override;
    void onShow() override;

    std::int64_t shownTurn_ = 0;
    CellList<recycleBuyItem> cells_{TYPE_RECYCLE};
};

} // namespace jade
