// Consignment market.

#include "Handle.h"

#include "manager/EventManager.h"
#include "module/DelegateSell/MarketEvents.h"

namespace jade::Handle {

// A purchase shows through the bag and the page that the server sends with it.
void marketMarketBuy(const server::marketMarketBuy&) {}

void marketMarketInfo(const server::marketMarketInfo& message) {
    EventManager::Notify(events::auctionSetList, message.marketList, message.maxPage);
}

void marketMarketSell(const server::marketMarketSell&) {
    EventManager::Notify(events::delegateSellSucceed);
}

void marketSelfSellInfo(const server::marketSelfSellInfo& message) {
    EventManager::Notify(events::sellingUpdateInfo, message.marketList);
}

} // namespace jade::Handle
