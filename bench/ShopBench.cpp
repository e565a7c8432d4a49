/*
 * Checks that the shop, trade and market windows can be opened and closed repeatedly without
 * gaining nodes or heap. Each entry opens one window and, where it needs content, feeds it server
 * messages. The sale tab gets its bag before it opens, while the auction and own-listings tabs are
 * filled afterwards.
 */
#include "StaysFlat.h"
#include "engine/ui/Toggle.h"
#include "module/DelegateSell/DelegateSellPanel.h"
#include "module/bag/BagPanel.h"
#include "module/shop/ShopModel.h"
#include "module/shop/ShopPanel.h"
#include "module/shop/ShortcutBuy.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

// The samples live at namespace scope because the macro wraps its statements in a lambda that
// captures nothing.
const BagGrid feathers{.grid = "g1", .id = "item_ym", .index = 1, .cnt = 7};
const std::vector<MarketListing> listings(10, {"seller", "m1", "equip_1_1_60", 3600, 1, 300});

void openMarketAt(const std::string& tab) {
    DelegateSellPanel::instance().show();
    // The toggle is looked up inside the panel, so the panel is shown first.
    DelegateSellPanel::instance().find<Toggle>("leftBtn/" + tab).setIsOn(true);
}

STAYS_FLAT(shop, ShopPanel::open(); client.frame(12))
STAYS_FLAT(buyDialog, ShopPanel::compelOpen("item_gcl"))
STAYS_FLAT(quickBuy, BagPanel::openWithQuickBuy())
STAYS_FLAT(quickBuyPopup, ShopModel::setShortcutData({ShopModel::SHOP_SOUL_BEAD});
           ShortcutBuy::instance().show())
STAYS_FLAT(trade, client.receive(server::dealBegin{"乙"}); client.receive(server::dealAdd{feathers, 0}))
STAYS_FLAT(market, openMarketAt("Auction"); client.receive(server::marketMarketInfo{listings, 2}))
STAYS_FLAT(marketSale, client.receive(server::bagList{1, {feathers}}); openMarketAt("DelegateSell");
           client.frame(12))
STAYS_FLAT(ownListings, openMarketAt("DelegateSelling"); client.receive(server::marketSelfSellInfo{listings}))

} // namespace
} // namespace jade
