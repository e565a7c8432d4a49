// Consignment market.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void marketMarketBuy(const server::marketMarketBuy&) {
    notBuiltYet("Handle.marketMarketBuy");
}

void marketMarketInfo(const server::marketMarketInfo&) {
    notBuiltYet("Handle.marketMarketInfo");
}

void marketMarketSell(const server::marketMarketSell&) {
    notBuiltYet("Handle.marketMarketSell");
}

void marketSelfSellInfo(const server::marketSelfSellInfo&) {
    notBuiltYet("Handle.marketSelfSellInfo");
}

} // namespace jade::Handle
