// Shop.

#include "Handle.h"

#include "module/giftBag/GiftBagPanel.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShopPanel.h"

namespace jade::Handle {

// Opens the shop or a gift offer for an item the server names, and gives ShopModel the ban list.
void lacksourcepushNeed(const server::lacksourcepushNeed& message) {
    ShopPanel::compelOpen(message.itemId);
}

void lacksourcepushSell(const server::lacksourcepushSell& message) {
    GiftBagPanel& offer = GiftBagPanel::instance();
    // initUI can turn the item down, and the offer is then not shown.
    if (offer.initUI(message.itemId)) offer.show();
}

void shopQuery(const server::shopQuery& message) {
    ShopModel::setShopBanItemId(message.shopBanItemId);
}

} // namespace jade::Handle
