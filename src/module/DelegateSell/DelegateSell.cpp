/*
 * Runs the sell page: a stack picked among the cells on the left becomes the selection, and its
 * count, unit price and duration are edited on the right until putUp sends them. Each price goes
 * through setPrice, which caps it and redraws the amounts, while settlePrice also records the
 * value that the keypad's cancel button returns to. The server's success event leads to startOver,
 * which reads the bag again and clears the selection. onInit has to come first, as it creates the
 * cells that the other steps use.
 */
#include "module/DelegateSell/DelegateSell.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/DelegateSell/Market.h"
#include "module/DelegateSell/MarketEvents.h"
#include "module/DelegateSell/MarketTables.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int durations = 3;
constexpr std::int64_t secondsPerHour = 3600;

/// The keys after the digits 1 to 9.
enum : int { zeroKey = 10, doubleZeroKey, eraseKey };

} // namespace

void DelegateSell::onInit() {
    cells_ = std::make_unique<SellableCells>(node(), find<Node>("leftPart/scrollView/Viewport/Grid"),
                                             Callback<const ItemPtr&>(this, &DelegateSell::select));
    find<Button>("rightPart/btnLeft").setClick(this, &DelegateSell::changeCount, -1);
    find<Button>("rightPart/btnRight").setClick(this, &DelegateSell::changeCount, 1);
    find<Button>("rightPart/putaway").setClick(this, &DelegateSell::putUp);
    bindKeypad();
    bindDurations();
}

void DelegateSell::bindKeypad() {
    find<Button>("rightPart/areaImg/imgUnitPrice").setClick(this, [this] {
        if (selected_) showKeypad(true);
    });
    // Keys are numbered from 1 by their order among the children, so the layout must hold the nine
    // digits first, then zero, double zero and erase.
    int number = 0;
    for (const Node* key : find<Node>("rightPart/keyboard/body").children())
        key->get<Button>().setClick(this, &DelegateSell::pressKey, ++number);
    // Confirming lifts a price that is too low: 0 or 1 becomes 2.
    find<Button>("rightPart/keyboard/confirm").setClick(this, [this] {
        settlePrice(std::max(price_, market::lowestPrice));
    });
    find<Button>("rightPart/keyboard/cancel").setClick(this, [this] { settlePrice(confirmedPrice_); });
}

void DelegateSell::bindDurations() {
    for (int duration = 1; duration <= durations; ++duration) {
        find<Toggle>(fmt::format("rightPart/seleteTime/time{}", duration))
            .setClick(this, &DelegateSell::chooseDuration, duration);
        // `sec` is shown in whole hours, so 7200 reads as 2; the division drops a remainder.
        const auto row = excel::MarketSell.find(duration);
        if (row && row->sec)
            find<Text>(fmt::format("rightPart/seleteTime/txtTime{}", duration))
                .setText(fmt::format("{}小时", *row->sec / secondsPerHour));
        else
            Log::error("MarketSell 配置表错误");
    }
}

void DelegateSell::onShow() {
    cells_->open();
    listenWhileShown(events::delegateSellSucceed, {this, &DelegateSell::startOver});
    select(nullptr);
    find<Toggle>("rightPart/seleteTime/time1").setIsOnWithoutNotify(true);
    // The toggle was set without notifying, so the handler is called by hand to bring duration_
    // and the fee text into line with it.
    chooseDuration(1, true);
    find<ScrollView>("leftPart/scrollView").scrollToTop();
}

void DelegateSell::onHide() {
    cells_->releaseButtons();
    cells_->hideFrame();
}

void DelegateSell::select(const ItemPtr& stack) {
    selected_ = stack;
    count_ = stack ? stack->cnt : 1;
    // Comes after count_ is set, because it redraws the total. It also clears the confirmed price,
    // so that cancel can't bring back the price of the stack selected before.
    settlePrice(0);

    Grid& slot = find<Grid>("rightPart/slot");
    slot.SetActive(static_cast<bool>(stack));
    slot.onInit(stack);
    const auto item = stack ? BagManager::getItemDataById(stack->id) : nullptr;
    Text& name = find<Text>("rightPart/areaText/itemName");
    name.setText(item ? item->name : "");
    // In the catalogue's colours, as in the market's rows: the plain quality blue is unreadable on the panel.
    if (item) name.setColor(BagManager::getItemColor(stack->id).color);
    find<Node>("rightPart/hint").SetActive(!stack);
}

void DelegateSell::startOver() {
    cells_->refill();
    select(nullptr);
}

void DelegateSell::changeCount(int step) {
    // A step that would leave the range from 1 to the stack's size is ignored.
    if (!selected_ || count_ + step < 1 || count_ + step > selected_->cnt) return;
    count_ += step;
    showAmounts();
}

void DelegateSell::setPrice(std::int64_t price) {
    // With 1,234,567 entered, the key 8 gives 12,345,678, which is cut to 9,999,999. As the old
    // price never exceeds the cap, even a factor of 100 stays far within 64 bits.
    price_ = std::min(price, market::highestPrice);
    showAmounts();
}

void DelegateSell::showAmounts() {
    find<Text>("rightPart/areaText/finalPrice").setText(count_);
    find<Text>("rightPart/areaText/UnitPrice").setText(price_);
    find<Text>("rightPart/areaText/TotalPrice").setText(fmt::format("寄售总价：{}", count_ * price_));
}

void DelegateSell::showKeypad(bool isShown) {
    find<Node>("rightPart/keyboard").SetActive(isShown);
    // Hidden while the keypad is open, so that a price still being typed can't be sent before it
    // is confirmed or cancelled.
    find<Node>("rightPart/putaway").SetActive(!isShown);
}

// The price grows as decimal digits: from 12, the key 3 gives 123, double zero gives 1200 and
// erase gives 1.
void DelegateSell::pressKey(int key) {
    switch (key) {
    case zeroKey: return setPrice(price_ * 10);
    case doubleZeroKey: return setPrice(price_ * 100);
    case eraseKey: return setPrice(price_ / 10);
    default: return setPrice(price_ * 10 + key);
    }
}

void DelegateSell::settlePrice(std::int64_t price) {
    confirmedPrice_ = price;
    setPrice(price);
    showKeypad(false);
}

void DelegateSell::chooseDuration(int duration, bool isOn) {
    // A toggle that goes off changes nothing; duration_ follows the one that goes on.
    if (!isOn) return;
    duration_ = duration;
    find<Text>("rightPart/areaText/timeCost")
        .setText(fmt::format("寄售时间：（费用{}金币）", excel::MarketSell.at(duration)->money));
}

void DelegateSell::putUp() {
    if (!selected_) return;
    // 0 is what select leaves behind. The selection stays, so that a price can still be entered.
    if (price_ == 0) return Tip::show("最低单价为2");
    // The request names only the slot, which may hold something else by now.
    const ItemPtr held = BagManager::getItemDataByIndex(selected_->index);
    if (held && held->grid == selected_->grid)
        Msg::marketMarketSell(selected_->index, count_, duration_, price_);
    startOver();
}

} // namespace jade
