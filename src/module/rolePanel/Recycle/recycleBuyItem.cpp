/*
 * Fills one shop cell from its record and buys a single piece on a click.
 */
#include "module/rolePanel/Recycle/recycleBuyItem.h"

#include "component/Widgets.h"
#include "wire/Msg.h"

namespace jade {

void recycleBuyItem::onInit(const Record& record) {
    // Kept because the click comes later and needs the item id and the shop tab.
    record_ = record;
    find<Text>("itemNameText").setText(record.name);
    find<Text>("goldNumText").setText(record.goldNum);
    slot_.in(find<Node>("slot")).onInit(GridSlotData{.id = record.id});
    find<Button>("purchaseAndUse").setClick(this, &recycleBuyItem::onBuy);
}

void recycleBuyItem::onBuy() {
    Msg::shopBuy(record_.id, 1, record_.mode, 1);
}

} // namespace jade
