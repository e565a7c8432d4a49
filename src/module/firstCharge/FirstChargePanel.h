#pragma once

#include "component/Window.h"
#include "module/recharge/TopUpParts.h"
#include "wire/ServerMessages.h"

namespace jade {

class UISprite;

/// The gift of the first top-up: its contents, the weapon of the player's class, and the button that leads
/// to the top-up window until the player has topped up, and then claims the gift.
class FirstChargePanel : public Window<FirstChargePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/firstCharge/FirstCharge";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Whether the gift is taken, as the last login said or a claim since.
    static bool hasGetGift();
    static void pfLogin(int firstChargeTaken);

    // Each does nothing unless the window is shown.
    static void vipVipInfo(const server::vipVipInfo& message);
    static void vipTakeVipGift(const std::vector<server::GiftLevel>& takenInfo);
    /// Only keeps the contents: the VIP state that follows draws them.
    static void rewardGiftBagInfo(const std::vector<ItemStack>& itemList);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void refreshWeapon();
    void refreshGifts();
    void refreshButtons();
    void onTake() const;
    void onCharge();

    std::int64_t chargeCnt_ = 0;
    bool hasRecharge_ = false;
    std::vector<ItemStack> itemList_;
    GiftSlots gifts_;
    Ref<UISprite> weapon_;
};

} // namespace jade
