/*
 * Fills a hint window with the pack offered for a missing resource and sends the purchase request.
 * initUI must succeed first, because it stores the resource key that onBuy sends.
 */
#include "module/giftBag/GiftBagPanel.h"

#include "component/Widgets.h"
#include "module/giftBag/LackSourceTables.h"
#include "store/BagManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {

void GiftBagPanel::onInit() {
    find<Text>("openModule/Text").setText("购买");
    find<Button>("openModule").setClick(this, &GiftBagPanel::onBuy);
    find<Button>("Close").setClick(this, &GiftBagPanel::hide);
}

bool GiftBagPanel::initUI(const std::string& giftBagId) {
    const auto offer = excel::LackSource.findOrLog(giftBagId);
    if (!offer) return false;
    giftBagId_ = giftBagId;
    // A pack without an item row still gets its offer, under an empty title.
    const auto pack = BagManager::getItemDataById(offer->giftId);
    find<Text>("title").setText(pack ? pack->name : "");
    find<Text>("content").setText(unescapeLineBreaks(offer->desc));
    return true;
}

void GiftBagPanel::onBuy() {
    if (giftBagId_) Msg::lacksourcepushBuy(*giftBagId_);
    hide();
}

} // namespace jade
