#pragma once

#include "component/CellList.h"
#include "component/Window.h"

namespace jade {

/// The end of a defence: the experience earned and lost, and the multipliers at which to claim it.
class ExpMissionGift : public Window<ExpMissionGift> {
public:
    static constexpr auto uiPath = "UI/Prefab/ExpMission/ExpMissionGift";

    /// The multiplier chosen, a key of its table.
    int giftId = 1;
    std::int64_t getExp = 0, lostExp = 0;

private:
    void onInit() override;
    void onShow() override;
    void choose(int key);

    RowList cells_;
    std::vector<int> keys_; ///< Of the cells, in their order.
};

} // namespace jade
