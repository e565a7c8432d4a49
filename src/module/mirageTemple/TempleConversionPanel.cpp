/*
 * Paints the token trade from the exchange table and the server's count, and sends the chosen
 * multiple back. `templeSendInfo` fills in the cost, rewards, count and prices; until it has run,
 * the exchange buttons do nothing. While the panel is shown, a change in the bag repaints only the
 * owned tokens.
 */
#include "module/mirageTemple/TempleConversionPanel.h"

#include "component/Widgets.h"
#include "module/mirageTemple/TempleTables.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "store/StoreEvents.h"
#include "utils/DefineTables.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// Sent to the server as they are. They are no indices into `multi`, where 0 is the double offer
// and 1 the fourfold.
constexpr int freeExchange = 1, doubleExchange = 2, fourfoldExchange = 4;

std::string priceOf(const ExchangeRow& row, std::size_t offer) {
    return offer < row.multi.size() ? fmt::format("{}元宝", row.multi[offer].price) : std::string();
}

} // namespace

void TempleConversionPanel::init() {
    find<Button>("Free").setClick([this] { exchange(freeExchange); });
    find<Button>("Double").setClick([this] { exchange(doubleExchange); });
    find<Button>("Fourfold").setClick([this] { exchange(fourfoldExchange); });
}

void TempleConversionPanel::templeSendInfo(std::int64_t left) {
    times = left;
    const std::string cost = Define::templeExchangeItemId();
    const auto item = excel::Item.find(cost);
    const auto row = excel::Exchange.find(cost);
    find<Text>("txtConsume")
        .setText(fmt::format("消耗:{}X{}", item ? item->name : cost, row ? row->cost : 0));
    showOwned();
    std::vector<GridSlotData> gains;
    // Each row of the table adds a reward, while cost and prices come from the configured token's
    // row alone.
    for (const auto& [id, each] : excel::Exchange) gains.push_back({.id = each->des_item, .cnt = each->num});
    propGrids.fill(find<Node>("imgGrid"), gains);
    find<Text>("RemianTimes").setText("剩余兑换次数：" + colored(left, left == 0 ? "FF0000" : "00FF00"));
    find<Text>("txtGoldNum1").setText(row ? priceOf(*row, 1) : "");
    find<Text>("txtGoldNum2").setText(row ? priceOf(*row, 0) : "");
}

void TempleConversionPanel::onShow() {
    OtherActivityShow::onShow();
    showOwned();
    listenWhileShown(events::BagChangeNotify, {this, &TempleConversionPanel::showOwned});
}

void TempleConversionPanel::showOwned() {
    // Beside the cost, the tokens in the bag: green when they pay for one exchange, red when they do not.
    const std::string cost = Define::templeExchangeItemId();
    const auto row = excel::Exchange.find(cost);
    const std::int64_t owned = BagManager::getPropExistTotal(cost);
    // At a cost of 5, 5 tokens show green and 4 red. Without a row the cost counts as 0, so even
    // an empty bag shows green.
    const bool enough = owned >= (row ? row->cost : 0);
    find<Text>("txtOwned").setText("当前拥有：" + colored(owned, enough ? "00FF00" : "FF0000"));
}

void TempleConversionPanel::onHide() {
    // `onShow` does not refill the rewards; they come back with the next `templeSendInfo`.
    propGrids.clear();
}

void TempleConversionPanel::exchange(int multi) const {
    if (!times) return;
    if (*times == 0) return Tip::show("今日兑换已用完！");
    Msg::templeExchange(multi);
}

} // namespace jade
