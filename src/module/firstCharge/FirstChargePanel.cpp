/*
 * Shows the first top-up's gift and leads either to the top-up window or to claiming it. Whether
 * the gift is taken lives outside the window, set at login and by a later claim, while the top-up
 * state and contents belong to the window. The contents must arrive before the VIP state, because
 * only the latter draws them. A claim goes to the server, and the list of taken gifts that comes
 * back updates the flag and closes the window.
 */
#include "module/firstCharge/FirstChargePanel.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/recharge/ChargeModel.h"
#include "module/recharge/RechargePanel.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// The gift of the first top-up is the VIP gift of level 0.
constexpr int firstTopUpGiftLv = 0;

// Kept apart from the window because `pfLogin` and `hasGetGift` are static and work with no window
// shown.
struct Flags : Singleton<Flags> {
    bool hasGetGift = false;
};

/// Each class's weapon turns in a place of its own.
struct WeaponLook {
    const char* effect;
    Vec2 place;
};
// In the order of the job numbers, which start at 1: job 2 takes the second entry, set at (10, 8).
constexpr WeaponLook weapons[] = {
    {"UI/Effect/10028", {0, 0}}, {"UI/Effect/10029", {10, 8}}, {"UI/Effect/10030", {-6, 4}}};

} // namespace

bool FirstChargePanel::hasGetGift() {
    return Flags::instance().hasGetGift;
}

void FirstChargePanel::pfLogin(int firstChargeTaken) {
    Flags::instance().hasGetGift = firstChargeTaken > 0;
}

void FirstChargePanel::onInit() {
    find<Button>("Close").setClick(this, &FirstChargePanel::hide);
    find<Button>("Charge").setClick(this, &FirstChargePanel::onCharge);
    find<Button>("Get").setClick(this, &FirstChargePanel::onTake);
    glowBehind(find<Button>("Charge"));
    glowBehind(find<Button>("Get"));
}

// Draws only the buttons, from the top-up state last kept; weapon and gifts wait for `vipVipInfo`.
void FirstChargePanel::onShow() {
    refreshButtons();
}

void FirstChargePanel::onHide() {
    gifts_.clear();
}

void FirstChargePanel::vipVipInfo(const server::vipVipInfo& message) {
    FirstChargePanel* window = ifShown();
    if (!window) return;
    window->chargeCnt_ = message.chargeCnt;
    window->hasRecharge_ = message.chargeCnt > 0;
    window->refreshWeapon();
    window->refreshGifts();
    window->refreshButtons();
}

void FirstChargePanel::vipTakeVipGift(const std::vector<server::GiftLevel>& takenInfo) {
    FirstChargePanel* window = ifShown();
    if (!window) return;
    // Only an entry for level 0 counts as the first gift. A list with levels 1 and 2 alone leaves
    // the flag as it was.
    if (std::ranges::find(takenInfo, firstTopUpGiftLv, &server::GiftLevel::giftLv) != takenInfo.end()) {
        Flags::instance().hasGetGift = true;
        ChargeModel::setFirstCharge(1);
    }
    EventManager::Notify(events::changeChargeImage);
    // The special packs go on sale once the first gift is claimed.
    EventManager::Notify(events::serverControlBtn, "jueban", 1);
    window->refreshButtons();
    if (hasGetGift()) window->hide();
}

void FirstChargePanel::rewardGiftBagInfo(const std::vector<ItemStack>& itemList) {
    if (FirstChargePanel* window = ifShown()) window->itemList_ = itemList;
}

void FirstChargePanel::refreshWeapon() {
    const auto job = static_cast<std::size_t>(PlayerManager::player().job);
    // Job 0 or one past the table leaves the weapon effect untouched, and the subtraction below
    // cannot wrap around.
    if (job < 1 || job > std::size(weapons)) return;
    const WeaponLook& look = weapons[job - 1];
    showEffect(weapon_, find<Node>("weapon"), look.effect, look.place);
}

void FirstChargePanel::refreshGifts() {
    gifts_.fill(find<Node>("Award"), itemList_);
}

// Before a top-up only the charge button shows. After it the claim button takes its place, and it
// is greyed once the gift is taken.
void FirstChargePanel::refreshButtons() {
    find<Node>("Charge").SetActive(!hasRecharge_);
    Node& take = find<Node>("Get");
    take.SetActive(hasRecharge_);
    setGreyed(take.get<Button>(), hasGetGift());
}

// Changes nothing locally: the flag and the buttons wait for `vipTakeVipGift`.
void FirstChargePanel::onTake() const {
    Msg::vipTakeVipGift(firstTopUpGiftLv);
}

void FirstChargePanel::onCharge() {
    RechargePanel::open();
    hide();
}

} // namespace jade
