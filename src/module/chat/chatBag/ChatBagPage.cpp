/*
 * Fills a page with slots from ChatBagProxy and shares the clicked item to the chosen chat, naming
 * a worn piece by body and position and any other by its bag index.
 */
#include "module/chat/chatBag/ChatBagPage.h"

#include "manager/EventManager.h"
#include "module/chat/ChatController.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatMsg.h"
#include "module/chat/chatBag/ChatBagProxy.h"

namespace jade {

void ChatBagPage::viewItemData(int pageIndex) {
    // Set before the slots are created, since addSlot reads it.
    pageIndex_ = pageIndex;
    creator_ = CreateInstantController(ChatBagProxy::getPageTotal(pageIndex), TYPE_GRID,
                                       {this, &ChatBagPage::addSlot}, {.beforeTotal = 1});
}

void ChatBagPage::clarData() {
    // Stopped first, so that no slot is added after the list is emptied.
    creator_.stopCreate();
    for (const Ref<Grid>& slot : items_) slot->click = nullptr;
    PoolManager::clear(TYPE_GRID, items_);
}

void ChatBagPage::addSlot(Grid& slot, int number, bool) {
    // Slot 5 of page 3 is entry 29.
    const int entry = (pageIndex_ - 1) * ChatBagProxy::maxGridTotal + number;
    addChild(slot);
    items_.emplace_back(slot);
    slot.onInit(ChatBagProxy::getViewData(entry));
    slot.click = {this, &ChatBagPage::onGridClick, entry};
}

void ChatBagPage::onGridClick(int entry) {
    const auto to = ChatController::chooseDestination();
    if (!to) return;
    // Looked up at the click, not when the slot was built. An empty slot still closes the picker.
    const ItemPtr item = ChatBagProxy::getViewData(entry);
    EventManager::Notify(events::closeChatBag);
    if (!item) return;
    if (item->isWorn())
        ChatMsg::C_ChatShowItem(to->channel, to->targetId, item->bodyId, item->posId);
    else
        ChatMsg::C_ChatShowItem(to->channel, to->targetId, item->index, 0);
}

} // namespace jade
