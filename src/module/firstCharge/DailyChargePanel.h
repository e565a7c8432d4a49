#pragma once

#include "component/Window.h"
#include "module/recharge/TopUpParts.h"
#include "wire/ServerMessages.h"

namespace jade {

/// The daily top-up, one step at a time, once the first top-up's gift is taken. The server's list of steps
/// opens it, and the contents of the shown step's gift draw it.
class DailyChargePanel : public Window<DailyChargePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/dayCharge/DayCharge";

    /// Chooses the step to show, from the list alone, and asks for its gift.
    void chargestepInfo(std::vector<server::chargestepInfo::ListEntry> list);
    /// Does nothing unless the window is shown.
    static void rewardGiftBagInfo(const std::vector<ItemStack>& itemList);

    int currentIndex() const { return currentIndex_; }

private:
    void onInit() override;
    void onHide() override;
    void refresh();
    /// The state of the shown step; 0 when the list does not have it.
    int shownStat() const;
    void onTake() const;
    void onCharge();

    std::vector<server::chargestepInfo::ListEntry> chargeList_;
    int currentIndex_ = 1;
    int nextIndex_ = 2;
    std::vector<ItemStack> itemList_;
    GiftSlots gifts_;
};

} // namespace jade
