/*
 * Picks which step of the daily top-up to show and draws it in two stages. The server's step list
 * sets the step and asks for that step's gift bag; the gift's contents then arrive and trigger the
 * drawing. Until they do, `refresh` is not run, so the list alone changes nothing on screen. The
 * buttons follow the state of the shown step, and once the last step is claimed the entry button
 * is switched off and the window closes.
 */
#include "module/firstCharge/DailyChargePanel.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/firstCharge/FirstChargeTables.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/recharge/RechargePanel.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

// Compared with the `stat` of the server's entries, so the numbers must stay as the server sends
// them.
enum StepStat { belowTarget = 0, reached = 1, claimed = 2 };

int stepCount() {
    return static_cast<int>(excel::ChargeStep.size());
}

} // namespace

void DailyChargePanel::onInit() {
    find<Button>("Close").setClick(this, &DailyChargePanel::hide);
    find<Button>("Charge").setClick(this, &DailyChargePanel::onCharge);
    find<Button>("Get").setClick(this, &DailyChargePanel::onTake);
    glowBehind(find<Button>("Charge"));
    glowBehind(find<Button>("Get"));
    find<Node>("txtGiftValue").SetActive(false);
}

void DailyChargePanel::onHide() {
    gifts_.clear();
}

void DailyChargePanel::chargestepInfo(std::vector<server::chargestepInfo::ListEntry> list) {
    chargeList_ = std::move(list);
    if (chargeList_.empty()) return;
    // The step after the last one claimed, as the list orders them.
    int shown = 1;
    for (const auto& entry : chargeList_)
        if (entry.stat == claimed) shown = entry.step + 1;
    // The empty list has returned above, so the upper bound is at least 1, as `std::clamp` needs.
    // With steps 1 and 2 claimed out of 5, `shown` is 3 and the next is 4; with all 5 claimed, 6
    // is brought back to 5.
    currentIndex_ = std::clamp(shown, 1, static_cast<int>(chargeList_.size()));
    nextIndex_ = std::min(currentIndex_ + 1, stepCount());
    if (const auto step = excel::ChargeStep.findOrLog(currentIndex_)) Msg::rewardGiftBagInfo(step->gift_bag);
}

void DailyChargePanel::rewardGiftBagInfo(const std::vector<ItemStack>& itemList) {
    DailyChargePanel* window = ifShown();
    if (!window) return;
    window->itemList_ = itemList;
    window->refresh();
}

int DailyChargePanel::shownStat() const {
    const auto found =
        std::ranges::find(chargeList_, currentIndex_, &server::chargestepInfo::ListEntry::step);
    return found == chargeList_.end() ? belowTarget : found->stat;
}

void DailyChargePanel::refresh() {
    const int stat = shownStat();
    find<Node>("Charge").SetActive(stat != reached);
    find<Node>("Get").SetActive(stat == reached);
    // Worked out before `currentIndex_` moves on below. Asked afterwards, a claimed step 4 of 5
    // would already read as 5 and close the window with a step to go.
    const bool isLastClaimed = stat == claimed && currentIndex_ == stepCount();
    const int target = stat == claimed ? nextIndex_ : currentIndex_;
    if (const auto step = excel::ChargeStep.find(target))
        find<Text>("txtTarget").setText(fmt::format("<color=#F4CD88E7>{}</color>", step->charge_cnt));
    if (stat == claimed) currentIndex_ = nextIndex_;
    gifts_.fill(find<Node>("Award"), itemList_);
    if (!isLastClaimed) return;
    EventManager::Notify(events::serverControlBtn, "firstCharge", 0);
    hide();
}

// The take button shows only for a reached step, and `refresh` moves the index only for a claimed
// one, so this names the step on screen.
void DailyChargePanel::onTake() const {
    Msg::chargestepTake(currentIndex_);
}

void DailyChargePanel::onCharge() {
    RechargePanel::open();
    hide();
}

} // namespace jade
