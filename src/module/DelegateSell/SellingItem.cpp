/*
 * Shows one listing and keeps its remaining seconds, which the owning page counts down through
 * countDown. The same count decides the button's label and whether taking the listing back needs a
 * confirmation.
 */
#include "module/DelegateSell/SellingItem.h"

#include "component/QualityColor.h"
#include "component/Widgets.h"
#include "module/DelegateSell/Market.h"
#include "module/misc/MsgPanel.h"
#include "store/ItemTables.h"
#include "utils/StringUtil.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr std::string_view runningColor = "FFFAD8FF";

} // namespace

void SellingItem::onInit(const MarketListing& listing, const ItemRow& item) {
    secondsLeft_ = listing.sec;
    slot_.in(find<Node>("slot")).onInit({.id = listing.itemId, .cnt = listing.cnt});
    find<Text>("name").setText(item.name);
    find<Text>("level").setText(item.isEquip() ? fmt::format("LV.{}", item.equipLevel) : "");
    // The price of the whole listing: 3 pieces at 50 show 150.
    find<Text>("price").setText(std::to_string(market::totalPrice(listing)));
    find<Button>("getBack").setClick(this, &SellingItem::onGetBack, listing.mid, item.name);
}

// At 1 second left, the call reaches 0 and switches label and colour at once; from then on the
// count stays at 0.
void SellingItem::countDown() {
    if (secondsLeft_ > 0) --secondsLeft_;
    const bool isOnSale = secondsLeft_ > 0;
    find<Text>("getBack/txtSign").setText(isOnSale ? "下架" : "取回");
    find<Text>("residueTime")
        .setText(colored(StringUtil::formatSecondsToString(static_cast<double>(secondsLeft_)),
                         isOnSale ? runningColor : QualityColor::red));
}

void SellingItem::onGetBack(const std::string& mid, const std::string& name) const {
    // An expired listing is taken back without a question. One still on sale is asked about first,
    // and both ways send the same request.
    if (secondsLeft_ <= 0) return Msg::marketRegain(mid);
    // The callback holds its own copy of `mid`, because it runs after this method has returned.
    MsgPanel::instance().showVeiw(fmt::format("您确定是否下架<color=#FF0000FF>{}</color>!", name),
                                  [mid] { Msg::marketRegain(mid); });
}

} // namespace jade
