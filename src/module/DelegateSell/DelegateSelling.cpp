/*
 * Asks the server for the player's listings at each opening, fills the rows when the reply arrives
 * as an event, and counts them all down with a single one-second timer. Hiding the page removes
 * both timer and rows.
 */
#include "module/DelegateSell/DelegateSelling.h"

#include "component/Widgets.h"
#include "module/DelegateSell/Market.h"
#include "module/DelegateSell/MarketEvents.h"
#include "store/ItemLookup.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {

void DelegateSelling::onShow() {
    showCount(0);
    listenWhileShown(events::sellingUpdateInfo, {this, &DelegateSelling::updateInfo});
    Msg::marketSelfSellInfo();
}

void DelegateSelling::onHide() {
    clearData();
}

void DelegateSelling::clearData() {
    Timer::remove({this, &DelegateSelling::countDown});
    rows_.clear();
}

void DelegateSelling::updateInfo(const std::vector<MarketListing>& list) {
    ScrollView& view = find<ScrollView>("scrollView");
    std::size_t filled = 0;
    for (const MarketListing& listing : list) {
        const auto item = findItemOrLog(listing.itemId);
        // A listing whose item is unknown gets no row, yet it is still part of the count shown.
        if (!item) continue;
        if (filled == rows_.size()) rows_.add(view.content());
        rows_.at(filled++).onInit(listing, *item);
    }
    // Rows are reused in order: going from five listings to three refills three and drops two.
    rows_.resize(view.content(), filled);
    view.scrollToTop();
    showCount(list.size());

    Timer::add({this, &DelegateSelling::countDown}, 1);
    // Called at once because onInit writes no time into a row; it also removes the timer if there
    // are no rows.
    countDown();
}

void DelegateSelling::showCount(std::size_t count) {
    find<Text>("goodsNum").setText(fmt::format("物品数量：{}/{}", count, market::mostListings));
    find<Node>("empty").SetActive(count == 0);
}

void DelegateSelling::countDown() {
    if (rows_.empty()) return Timer::remove({this, &DelegateSelling::countDown});
    for (SellingItem* row : rows_.cells()) row->countDown();
}

} // namespace jade
