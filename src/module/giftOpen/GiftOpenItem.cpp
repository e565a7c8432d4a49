/*
 * Draws one choice as a cell and passes a tap on its button, as that choice's index, to the box if
 * it is shown.
 */
#include "module/giftOpen/GiftOpenItem.h"

#include "component/Widgets.h"
#include "module/giftOpen/GiftOpenPanel.h"
#include "store/BagManager.h"

namespace jade {

void GiftOpenItem::onInit(const GiftChoice& entry) {
    itemData_ = entry;
    slot_.in(find<Node>("slot")).onInit(entry.item);
    Text& name = find<Text>("name");
    const auto item = BagManager::getItemDataById(entry.item.itemId);
    // An id without an item row stands in for the name.
    name.setText(item ? item->name : entry.item.itemId);
    name.setColor(BagManager::getItemColor(entry.item.itemId).color);
    // A repeated onInit must not wire the button again.
    if (!std::exchange(isWired_, true)) find<Button>("Receive").setClick(this, &GiftOpenItem::onReceive);
}

void GiftOpenItem::onReceive() const {
    if (GiftOpenPanel* box = GiftOpenPanel::ifShown()) box->onOpenGift(itemData_.index);
}

} // namespace jade
