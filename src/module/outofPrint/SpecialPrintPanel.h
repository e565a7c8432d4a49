#pragma once

#include "component/TabBar.h"
#include "component/Window.h"
#include "module/recharge/TopUpParts.h"
#include "wire/ServerMessages.h"

#include <array>

namespace jade {

class UISprite;

/// The four special packs, one at a time under their tabs, each paid for with a top-up of its price and then
/// claimed once. The server's list of the packs' states opens the window.
class SpecialPrintPanel : public Window<SpecialPrintPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/OutofPrint/OutofPrint";

    /// The pack to show when the window opens next; the fashion window sets it before it asks for the states.
    int selectIndex = 1;

    /// Keeps the states and redraws the button.
    void specialchargeInfo(std::vector<server::specialchargeInfo::ListEntry> list);
    /// Does nothing unless the window is shown.
    static void rewardGiftBagInfo(const std::vector<ItemStack>& itemList);
    /// Forgets the last role's packs, built or not.
    static void clearDate();

private:
    struct Pack {
        bool isCharge = true, isGet = false, isDisable = false;
    };

    void onInit() override;
    void onShow() override;
    void onHide() override;
    void choose(int pack);
    void refresh();
    void refreshButton();
    void onButton();
    void reset();

    TabBar<int> tabs_{{this, &SpecialPrintPanel::choose}};
    std::array<Pack, 4> tabList_;
    /// The packs paid for since the last state list: the server has yet to say whether the payment bought
    /// them, and a second tap must not pay again.
    std::array<bool, 4> paying_{};
    std::vector<server::specialchargeInfo::ListEntry> list_;
    std::vector<ItemStack> itemList_;
    GiftSlots giftList_;
    Ref<UISprite> preview_;
};

} // namespace jade
