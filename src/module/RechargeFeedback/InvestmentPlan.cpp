/*
 * Draws the investment plan's page from the server's state. Each message replaces data_, restarts
 * the countdown and redraws the bag and the button. A tap only starts the purchase or sends the
 * claim, and changes nothing on the page itself.
 */
#include "module/RechargeFeedback/InvestmentPlan.h"

#include "Config.h"
#include "common/RewardTables.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/recharge/RechargePanel.h"
#include "utils/StringUtil.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {

void InvestmentPlan::onInit() {
    // The desktop build buys as Android does.
    const std::string_view platform = Config::instance().PLATFORM == Platform::Ios ? "IOS" : "Android";
    // May be null when the table has no row for the platform; showAward and changeBtnGray check
    // for it.
    cfg_ = excel::marketAct::Invest.findOrLog(platform);
    find<Node>("InvestAward/invest").SetActive(true);
    find<Node>("InvestAward/getAward").SetActive(false);
    find<Button>("InvestAward").setClick(this, &InvestmentPlan::onInvestAward);
    EventManager::AddModuleListener(events::investReceptionMsg, {this, &InvestmentPlan::S_ReceptionMsg});
}

void InvestmentPlan::S_ReceptionMsg(const InvestState& state) {
    data_ = state;
    countdown_.start(data_.remainSec, {this, &InvestmentPlan::showTime},
                     {this, &InvestmentPlan::showTime, std::int64_t{0}});
    // showAward can return without filling the strip, so the last bag has to be removed here.
    gridList_.clear();
    showAward();
    changeInvestAward();
    changeBtnGray();
}

void InvestmentPlan::changeInvestAward() {
    find<Node>("InvestAward/invest").SetActive(!isBought());
    find<Node>("InvestAward/getAward").SetActive(isBought());
}

void InvestmentPlan::changeBtnGray() {
    // A bag for each day that has passed.
    const std::int64_t elapsed = cfg_ ? cfg_->day - data_.remainDay : 0;
    // For a bought plan with canTake above 0, claims are compared with days passed: day 7 and
    // remainDay 5 give 2, so the button is live at hasTake 1 and grey at hasTake 2. Before the
    // purchase canTake is 0, which keeps the button live for buying.
    const bool live = data_.canTake == 0 || data_.hasTake < elapsed;
    setButtonState(find<Button>("InvestAward"), live, !live);
}

void InvestmentPlan::showTime(std::int64_t left) {
    data_.remainSec = left;
    find<Text>("State").setText("剩余时间：" + StringUtil::formatDaysHoursMinutes(static_cast<double>(left)));
}

void InvestmentPlan::showAward() {
    if (!cfg_) return;
    // Counts from 1, while the list counts from 0: hasTake 2 makes next 3 and picks giftList[2].
    // Once every bag is claimed, next lies past the end and the strip stays empty.
    const std::int64_t next = data_.hasTake + 1;
    if (next < 1 || next > std::ssize(cfg_->giftList)) return;
    const std::string& key = cfg_->giftList[static_cast<std::size_t>(next) - 1];
    const auto bag = excel::CndReward.find(key);
    if (!bag) {
        Log::warning("no reward list {}", key);
        return;
    }
    // Every class sees the whole bag.
    gridList_.fill(find<Node>("itemList/Viewport/Content"), bag->reward);
}

void InvestmentPlan::onInvestAward() {
    // The same test picks the button's caption, so the tap does what the caption shows.
    if (!isBought())
        RechargePanel::onRechargeByPrice(price);
    else
        Msg::investTake();
}

void InvestmentPlan::clearTimer() {
    countdown_.stop();
}

} // namespace jade
