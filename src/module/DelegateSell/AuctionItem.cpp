/*
 * Shows one listing with its price and remaining time, and lets the player buy it. The row keeps
 * its own copies of the listing and the query: when the time has run out it sends the query again
 * for a fresh list, and a purchase sends the query's filters and page along.
 */
#include "module/DelegateSell/AuctionItem.h"

#include "component/QualityColor.h"
#include "component/Widgets.h"
#include "module/misc/MsgPanel.h"
#include "module/misc/Tip.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "wire/Msg.h"

namespace jade {

void AuctionItem::onInit(const MarketListing& listing, const ItemRow& item, const MarketQuery& query) {
    listing_ = listing;
    query_ = query;
    slot_.in(find<Node>("slot")).onInit(listing);

    Text& name = find<Text>("name");
    name.setText(item.name);
    name.setColor(BagManager::getItemColor(listing.itemId).color);
    // Equipment and other items keep their level in different fields; a level of 0 hides the
    // label.
    const int level = item.isEquip() ? item.equipLevel : item.level;
    find<Text>("level").SetActive(level > 0);
    find<Text>("level").setText(fmt::format("{}级", level));
    find<Text>("goldNum").setText(std::to_string(market::totalPrice(listing)));
    find<Button>("btnBuy").setClick(this, &AuctionItem::onBuy, item.name, item.quality);
}

void AuctionItem::countDown() {
    // Stops at 0, so the text never shows a negative time.
    if (listing_.sec > 0) --listing_.sec;
    find<Text>("remaining")
        .setText("剩余：" + StringUtil::formatSecondsToString(static_cast<double>(listing_.sec)));
}

void AuctionItem::tick() {
    // From 1 second left, one tick shows 0 and the next sends the query.
    listing_.sec > 0 ? countDown() : query_.send();
}

void AuctionItem::onBuy(const std::string& name, Quality quality) const {
    // The player's own listing is turned down here, before the dialog opens and without a request
    // to the server.
    if (listing_.ownerId == PlayerManager::getRoleId()) return Tip::show("不能购买自己寄售的物品");
    // Copies, as the row may be showing another listing by the time that the player answers.
    MsgPanel::instance().showVeiw(
        fmt::format("确认花费<color=#00FF00FF>{}</color>元宝\n购买{}个{}吗？", market::totalPrice(listing_),
                    listing_.cnt, QualityColor::paint(name, quality)),
        [ownerId = listing_.ownerId, mid = listing_.mid, query = query_] {
            Msg::marketMarketBuy(ownerId, mid, query.itype, query.job, query.quality, query.page);
        });
}

} // namespace jade
