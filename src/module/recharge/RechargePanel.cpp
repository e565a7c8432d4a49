/*
 * The product list is built once from the channel's table, put in order and given one cell for
 * each product. A cell's Buy button comes in through onRecharge and a caller that knows just a
 * price through onRechargeByPrice. Both end in pay, which chooses between the SDK and a message to
 * the game server.
 */
#include "module/recharge/RechargePanel.h"

#include "component/Widgets.h"
#include "module/recharge/RechargeTables.h"
#include "module/recharge/RechargerItem.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

/// Each store has its own products; every other channel sells those of the game's own table.
const Table<std::string, ChargeRow>& productsOf(std::string_view channel) {
    if (channel == "IOS") return excel::ChargeIos;
    if (channel == "IOS_rpxo") return excel::ChargeIosTwo;
    return excel::Charge;
}

void pay(const std::string& id, const ChargeRow& row) {
    const SdkManager& sdk = SdkManager::instance();
    // With the SDK off just the product id is sent, without the price or the gold.
    if (!sdk.sdkOpen) return Msg::chargeRe(id);
    // The order id is the user id followed directly by the server time: user 12 at time 1700 gives
    // "121700".
    SdkManager::pay({.orderId = fmt::format("{}{}", sdk.userId, PlayerManager::getServerTime()),
                     .productId = id,
                     .proName = fmt::format("充值{}元宝", row.gold),
                     .price = row.price});
}

} // namespace

void RechargePanel::onInit() {
    find<Button>("Close").setClick(this, &RechargePanel::hide);
    // The channel cannot change while the client runs, so the list is made once.
    for (const auto& [id, row] : productsOf(SdkManager::getChannelName()))
        rechargeDataList_.push_back({id, row});
    // Products with the same index keep the table's order. The sort must come before the cells are
    // filled, as cell and product are matched by place.
    std::ranges::stable_sort(rechargeDataList_, {},
                             [](const Product& product) { return product.row->index; });
    Node& list = find<Node>("ScrollView/Viewport/Content");
    cells_.show(list, rechargeDataList_.size());
    for (std::size_t place = 0; place < rechargeDataList_.size(); ++place)
        cells_.at(place).onInit(rechargeDataList_[place].id, rechargeDataList_[place].row);
}

void RechargePanel::onShow() {
    // The flag must be set first, because updateGoldValue writes nothing while it is false.
    visible_ = true;
    updateGoldValue();
}

void RechargePanel::onHide() {
    visible_ = false;
}

void RechargePanel::updateGoldValue() {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    // ifBuilt() needs no check of its own here, since visible() is true just for a built window.
    if (visible() && player) ifBuilt()->find<Text>("gold/goldText").setText(player->gold);
}

void RechargePanel::onRecharge(const std::string& id, const ChargeRow& row) const {
    pay(id, row);
}

void RechargePanel::onRechargeByPrice(double price) {
    const auto& products = instance().rechargeDataList_;
    // The price must equal the table's exactly: 6 finds a product at 6, but 5.99 does not. Where
    // two products share a price, the one earlier in the sorted list is paid for.
    const auto found =
        std::ranges::find(products, price, [](const Product& product) { return product.row->price; });
    if (found != products.end()) pay(found->id, *found->row);
}

} // namespace jade
