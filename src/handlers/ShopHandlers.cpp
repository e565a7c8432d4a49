// Shop.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShopPanel.h"

namespace jade::Handle {

void lacksourcepushNeed(const server::lacksourcepushNeed& message) {
    ShopPanel::compelOpen(message.itemId);
}

void lacksourcepushSell(const server::lacksourcepushSell&) {
    notBuiltYet("Handle.lacksourcepushSell");
}

void shopQuery(const server::shopQuery& message) {
    ShopModel::setShopBanItemId(message.shopBanItemId);
}

} // namespace jade::Handle
