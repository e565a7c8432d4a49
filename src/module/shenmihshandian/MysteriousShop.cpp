/*
 * Draws the server's offer into pooled cells and counts down to its next renewal. `updateData`
 * fills the cells, sets the deadline and starts `playTime`, which ticks until the deadline, asks
 * for a new offer and sets `lock_`. The reply is expected to come back through `updateData`, where
 * `lock_` decides whether the countdown may start again. Purchases and paid refreshes only send
 * requests; the cells change when an offer is drawn.
 */
#include "module/shenmihshandian/MysteriousShop.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "utils/Helper.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

constexpr auto timeStr = "<color=#01f439>{}时{}分{}秒</color>后刷新";

const Color onSaleGold = Color::rgb(0xffcc00);
const Color captionOnSale = Color::rgb(0xf8e3aa);
const Color soldGrey = Color::rgb(0xa0a0a0);

// An item without a currency icon gives an empty path instead of the bare folder name.
std::string currencyIcon(std::string_view itemId) {
    const std::string_view name = BagManager::getCurrencyIcon(itemId);
    return name.empty() ? "" : "UI/Common/" + std::string(name);
}

} // namespace

// An old price of zero or less gives no text, which also avoids dividing by zero. Adding `oldPrice
// - 1` before the division rounds up: 150 of 200 is 15199 / 200 = 75, shown as "7.5", and 1 of 300
// is 399 / 300 = 1, shown as "0.1". A multiple of ten loses its decimal, so 80 reads "8".
std::string discountOf(std::int64_t price, std::int64_t oldPrice) {
    if (oldPrice <= 0) return "";
    // Whole percent, rounded up, and then tenths: 8.8, or 10 for none.
    const std::int64_t percent = (price * 100 + oldPrice - 1) / oldPrice;
    return percent % 10 == 0 ? std::to_string(percent / 10)
                             : fmt::format("{}.{}", percent / 10, percent % 10);
}

void MysteriousShopItem::Awake() {
    // Made once: a tap buys whatever the cell shows at the moment.
    find<Button>("small_red_btn").setClick(this, [this] { Msg::mysteryShopBuy(index_); });
}

// `key` picks the table row, while `index` is the place in the offer that a purchase sends. An
// unknown key returns before the cell is touched, so the caller can use the same cell for the next
// good.
bool MysteriousShopItem::onInit(const MysteryGood& good) {
    const auto row = excel::marketAct::MysteryShop.find(static_cast<int>(good.key));
    if (!row) {
        Log::warning("the mystery shop has no good {}", good.key);
        return false;
    }
    node().setDisable(false);
    grid_.release();
    grid_.in(find<Node>("gridContainer")).onInit({.id = row->itemId, .cnt = row->cnt});
    find<Text>("originalNumText").setText(std::to_string(row->oldPrice));
    find<Text>("newNumText").setText(std::to_string(row->price));
    const auto item = BagManager::getItemDataById(row->itemId);
    find<Text>("goodsNameText").setText(item ? item->name : "");
    // Kept because `setEnabled` restores this colour for a good on sale; it must be set before
    // that call below.
    nameColor_ = BagManager::getItemColor(row->itemId).color;
    find<Image>("imgIcon1").setUrl(currencyIcon(row->currency), true);
    find<Image>("imgIcon2").setUrl(currencyIcon(row->newcurrency), true);
    // A discount is marked only when both prices are in the same currency, since otherwise the two
    // numbers cannot be compared.
    const bool sameCurrency = row->currency == row->newcurrency;
    find<Node>("mark").SetActive(sameCurrency);
    if (sameCurrency) find<Text>("mark/numText").setText(discountOf(row->price, row->oldPrice) + "折");
    index_ = good.index;
    setEnabled(good.flag == 0);
    return true;
}

// Both states write every colour, because a reused cell may still carry the look of the good it
// showed before.
void MysteriousShopItem::setEnabled(bool onSale) {
    node().setDisable(!onSale);
    find<Text>("mark/numText").setColor(onSale ? onSaleGold : soldGrey);
    find<Text>("newNumText").setColor(onSale ? onSaleGold : soldGrey);
    find<Text>("small_red_btn/buyText").setColor(onSale ? captionOnSale : soldGrey);
    find<Text>("goodsNameText").setColor(onSale ? nameColor_ : soldGrey);
    find<Button>("small_red_btn").interactable = onSale;
}

void MysteriousShopItem::clearData() {
    // The slot goes back in its usual look, for the next window that takes it.
    node().setDisable(false);
    grid_.release();
}

void MysteriousShop::onInit() {
    find<Button>("panelBg/refreshBtn").setClick(this, &MysteriousShop::onRefresh);
    find<Text>("panelBg/consumeGold").setText(fmt::format("消耗{}元宝刷新", Define::mysteryShopUpdateGold()));
}

void MysteriousShop::updateData(const MysteryShopOffer& offer) {
    Node& content = find<Node>("panelBg/itemContainer/Viewport/Content");
    std::size_t shown = 0;
    for (const MysteryGood& good : offer.list) {
        if (ShowItemList_.size() <= shown) ShowItemList_.add(content);
        // The counter moves on only after a good was drawn. If the second of three goods is
        // unknown, the third takes cell 1 and `shown` ends at 2.
        if (ShowItemList_.at(shown).onInit(good)) ++shown;
    }
    // A shorter offer gives its spare cells back to the pool.
    ShowItemList_.resize(content, shown);
    // The deadline is kept in server time, so each tick works out the remaining seconds afresh
    // instead of counting down a number.
    nowTime_ = PlayerManager::getServerTime() + offer.updateSec;
    Timer::remove(this, &MysteriousShop::playTime);
    // Keeps an expired offer from asking without end. With `updateSec` at 0, the first pass lets
    // `playTime` send its request and set the lock; if the reply brings 0 again, this block is
    // skipped. A positive time opens the lock. `playTime` may lock again at once, so the timer is
    // added only if it did not.
    if (!lock_ || offer.updateSec > 0) {
        lock_ = false;
        playTime();
        if (!lock_) Timer::add({this, &MysteriousShop::playTime}, 1);
    }
    find<Text>("panelBg/surplusTime")
        .setText("剩余时间：" + StringUtil::formatDaysHoursMinutes(static_cast<double>(offer.remainSec)));
}

void MysteriousShop::onRefresh() {
    // The server charges the refresh, or refuses it; its next offer is what the page shows.
    Msg::mysteryShopUpdate();
}

void MysteriousShop::playTime() {
    const std::int64_t now = PlayerManager::getServerTime();
    if (now < nowTime_) return showCountdown(nowTime_ - now);
    Timer::remove(this, &MysteriousShop::playTime);
    showCountdown(0);
    lock_ = true;
    Msg::mysteryShopInfo();
}

void MysteriousShop::showCountdown(std::int64_t seconds) {
    const Helper::TimeSplit left = Helper::toTimeDHMS(static_cast<double>(seconds));
    find<Text>("panelBg/refreshTime").setText(fmt::format(timeStr, left.hour, left.min, left.sec));
}

// Stops the timer before the cells are cleared, so no later tick asks for an offer on behalf of a
// closed page.
void MysteriousShop::recoveryItem() {
    Timer::remove(this, &MysteriousShop::playTime);
    nowTime_ = 0;
    showCountdown(0);
    ShowItemList_.clear();
}

} // namespace jade
