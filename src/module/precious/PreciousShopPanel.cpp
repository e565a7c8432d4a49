/*
 * Filters the shop table by tab, class and display condition, and builds a cell for each row that
 * passes. refreshPoint copies the score from the digging window, and refreshList colours the costs
 * and greys the buttons from that copy, so a changed score reaches the cells only when both have
 * run. Choosing a tab stores its number and rebuilds the whole list. Buying sends the row's table
 * key to the server and changes nothing here.
 */
#include "module/precious/PreciousShopPanel.h"

#include "component/Grid.h"
#include "component/QualityColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "module/precious/PreciousPanel.h"
#include "module/recharge/TopUpParts.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

constexpr int tabs = 4;

// Only the first condition is read, and a row without one stays hidden. The bounds are inclusive:
// with type 3 and `common` 80, a player of level 79 does not see the row and one of level 80 does.
bool isListed(const DigsShopRow& row, int tab) {
    const PlayerRecord& player = PlayerManager::player();
    if (row.index != tab || (row.proffession != 0 && row.proffession != player.job)) return false;
    if (row.showCondition.empty()) return false;
    const ShopCondition& condition = row.showCondition.front();
    switch (condition.type) {
    case 1: return PlayerManager::serverDay() >= condition.common;
    case 2: return player.zhuan >= condition.common;
    case 3: return player.level >= condition.common;
    default: return false;
    }
}

} // namespace

void PreciousShopPanel::onInit() {
    equipList_ = RowList(find<Node>("Scroll/Content/equip"));
    itemList_ = RowList(find<Node>("Scroll/Content/item"));
    for (int tab = 1; tab <= tabs; ++tab) tabs_.add(tab, find<Toggle>(fmt::format("exchangeTab{}", tab)));
}

void PreciousShopPanel::onShow() {
    refreshUI();
}

void PreciousShopPanel::refreshUI() {
    // The score goes first, because the list compares each price with it.
    refreshPoint();
    tabs_.select(commodityType);
}

void PreciousShopPanel::refreshPoint() {
    score = PreciousPanel::instance().score;
    find<Text>("pointValue").setText(fmt::format("宝藏积分: {}", score));
}

void PreciousShopPanel::onTab(int tab) {
    commodityType = tab;
    refreshList();
}

void PreciousShopPanel::refreshList() {
    commodityList_.clear();
    for (const auto& [id, row] : excel::DigsShop)
        if (isListed(*row, commodityType)) commodityList_.push_back({id, row});
    equipList_.clear();
    itemList_.clear();
    Node& content = find<Node>("Scroll/Content");
    for (const Commodity& commodity : commodityList_) {
        const DigsShopRow& row = *commodity.config;
        const bool isExchange = !row.consume.empty();
        Node& cell = isExchange ? equipList_.add() : itemList_.add();
        bool isSupplied = true;
        if (isExchange) {
            // The first entry of `consume` is the one shown and checked against the bag.
            const DigKey& given = row.consume.front();
            cell.find<Grid>("iconFrom/grid").onInit(GridSlotData{.id = given.itemId, .cnt = given.cnt});
            cell.find<Grid>("iconTo/grid").onInit(GridSlotData{.id = row.itemid, .cnt = 1});
            isSupplied = BagManager::getPropExistTotal(given.itemId) >= given.cnt;
        } else {
            cell.find<Grid>("icon/grid").onInit(GridSlotData{.id = row.itemid, .cnt = 1});
            const auto item = BagManager::getItemDataById(row.itemid);
            cell.find<Text>("name").setText(
                QualityColor::paint(item ? item->name : row.itemid, item ? item->quality : 0));
        }
        content.addChild(cell); // Last, so that the cells stand in the order of the rows.
        // An exchange needs both the piece and the score: at a price of 500, a score of 500 gives
        // green, but red if the piece is missing.
        const bool canBuy = isSupplied && score >= row.score;
        cell.find<Text>("cost").setText(
            fmt::format("消耗宝藏积分: <color=#{}>{}</color>", canBuy ? "00ff00" : "ff0000", row.score));
        Button& buy = cell.find<Button>("buy");
        setGreyed(buy, !canBuy);
        // The id is copied into the handler, since the next refresh clears commodityList_.
        buy.setClick([id = commodity.id] { Msg::digsBuy(id); });
    }
    find<ScrollView>("Scroll").scrollToTop();
}

} // namespace jade
