/*
 * Lists the shop rows for the stone chosen in the model and sends a purchase for one piece when a
 * row's button is clicked. The chosen stone must be set before the update event is raised, because
 * the rows are looked up from it then.
 */
#include "module/SoulStone/SoulStoneQuickBuy.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShopTables.h"
#include "store/BagManager.h"
#include "store/StoreEvents.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {

// The row is a pooled cell, so both branches set the texts and the slot; otherwise an earlier item
// could show through.
void SoulStoneQuickBuyItem::onInit(int shopId) {
    const auto shop = excel::Shop.find(shopId);
    // A shop id of the constants that the shop lacks shows as an empty row that sells nothing.
    find<Node>("buyButton").SetActive(shop != nullptr);
    if (!shop) {
        Log::error("{}", fillFormat("商店物品id不存在[id:%s]", shopId));
        find<Text>("txtName").setText("");
        find<Text>("txtPrice").setText("");
        return clearGrid();
    }
    const auto item = BagManager::getItemDataById(shop->itemId);
    Text& name = find<Text>("txtName");
    name.setText(item ? item->name : "");
    name.setColor(ShopModel::getItemColor(shop->itemId));
    find<Text>("txtPrice").setText(shop->discount);
    slot_.in(find<Node>("slot")).onInit(GridSlotData{.id = shop->itemId, .cnt = shop->num});
    // Captures copies of the item and tab, so the click does not look the shop row up again.
    find<Button>("buyButton").setClick([itemId = shop->itemId, tab = shop->tab] {
        Msg::shopBuy(itemId, 1, tab, 0);
    });
}

void SoulStoneQuickBuy::onInit() {
    listen(events::soulStoneQuickBuyUpdateView, {this, &SoulStoneQuickBuy::updateView});
    listen(events::updateMoney, {this, &SoulStoneQuickBuy::updateMoney});
    listenUntilHidden();
}

void SoulStoneQuickBuy::updateView() {
    updateMoney();
    // Without this the rows of the stone shown before would stay above the new ones.
    rows_.clear();
    Node& content = find<ScrollView>("quickBuy/BuyScroll").content();
    for (const int shopId : SoulStoneProxy::getSoulStoneShopItems()) rows_.add(content).onInit(shopId);
}

void SoulStoneQuickBuy::updateMoney() {
    const SoulStoneProxy::Money money = SoulStoneProxy::getPlayerMoney();
    find<Text>("quickBuy/txtGold").setText(money.gold);
    find<Text>("quickBuy/txtBindGold").setText(money.bindGold);
}

// The rows go back to the pool here too, as the window is about to be destroyed.
void SoulStoneQuickBuy::clearEvent() {
    SoulStoneView::clearEvent();
    rows_.clear();
}

} // namespace jade
