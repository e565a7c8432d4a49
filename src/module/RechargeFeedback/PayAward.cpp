/*
 * Runs the daily top-up gift's page, whose one button claims, leads to the top-up or does nothing,
 * as receiveState_ says. resetShow hides the button and asks the server for the data;
 * updatePayAward then works out the state from the first record and redraws the button and the
 * day's bag.
 */
#include "module/RechargeFeedback/PayAward.h"

#include "common/RewardTables.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/activity/ActivityModel.h"
#include "store/StrengthenManager.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {

void PayAward::onInit() {
    receiveState_ = Done;
    awardIndex_ = -1;
    find<Button>("PayAward").setClick(this, &PayAward::onPayAwardClick);
    EventManager::AddModuleListener(events::updatePayAward, {this, &PayAward::updatePayAward});
}

void PayAward::resetShow(RechargeFeedback& window) {
    // Until the reply arrives, a tap must not act on the state of an earlier visit.
    receiveState_ = Done;
    rootPanel_ = window;
    Msg::chargeGiftActInfo();
    find<Node>("PayAward").SetActive(false);
    const auto first = excel::marketAct::ChargeGift.find(1);
    // An integer division: a base_num of 600 shows 6, and so would 650.
    find<Text>("payTotal").setText(first ? std::to_string(first->base_num / 100) : "");
    gridList_.clear();
}

void PayAward::updatePayAward(const std::vector<server::ChargeTier>& list, std::int64_t dayIdx) {
    find<Node>("PayAward").SetActive(true);
    // An empty list counts as tier 1 with nothing earned or taken, which leads to TopUp as long as
    // the tier's cap is above 0.
    const server::ChargeTier current =
        list.empty() ? server::ChargeTier{.index = 1, .charge_num = 0, .taken_num = 0} : list.front();
    const auto row = excel::marketAct::ChargeGift.find(current.index);
    if (!row) Log::warning("the daily top-up gift has no row {}", current.index);
    const std::int64_t cap = row ? row->max_num : 0;
    // With a cap of 3, 3 earned and 3 taken is Done, 2 earned and 1 taken is Claim, and 1 earned
    // and 1 taken is TopUp. A missing row makes the cap 0, so equal counts then end in Done.
    if (current.charge_num == current.taken_num && cap <= current.charge_num) {
        receiveState_ = Done;
    } else if (current.charge_num > current.taken_num) {
        receiveState_ = Claim;
        // Gifts are claimed in order and numbered from 1, so with 1 taken the request names gift
        // 2.
        awardIndex_ = current.taken_num + 1;
    } else {
        receiveState_ = TopUp;
    }
    updateButtonState();
    showAwardItems(current.index, dayIdx);
}

void PayAward::updateButtonState() {
    find<Node>("PayAward/pay").SetActive(receiveState_ == TopUp);
    // The claim caption also stands for Done, where the next call greys the button.
    find<Node>("PayAward/getAward").SetActive(receiveState_ != TopUp);
    setButtonState(find<Button>("PayAward"), receiveState_ != Done, receiveState_ == Done);
}

void PayAward::showAwardItems(int index, std::int64_t dayIdx) {
    gridList_.clear();
    const auto row = excel::marketAct::ChargeGift.find(index);
    if (!row || row->gift_bag.empty()) return;
    if (dayIdx < 1) {
        Log::warning("the daily top-up gift has no bag for day {}", dayIdx);
        return;
    }
    // Days past the end of the list keep the last bag: with 7 bags, day 9 uses the seventh. Days
    // below 1 were turned away above, since day - 1 would wrap round as an unsigned index.
    const auto day = static_cast<std::size_t>(std::min<std::int64_t>(dayIdx, std::ssize(row->gift_bag)));
    const std::string& key = row->gift_bag[day - 1];
    if (!excel::CndReward.find(key)) Log::warning("no reward list {}", key);
    gridList_.fill(find<Node>("itemList/Viewport/Content"), ActivityModel::getCndRewardById(key));
}

void PayAward::onPayAwardClick() {
    if (receiveState_ == Claim) {
        Msg::chargeGiftTakeReward(awardIndex_);
    } else if (receiveState_ == TopUp) {
        StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, {.openKey = "chongzhi", .tab = 0});
        // The window is known only after resetShow, hence the check.
        if (rootPanel_) rootPanel_->hide();
    }
}

} // namespace jade
