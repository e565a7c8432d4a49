// Worn equipment and recycling.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/bag/ReceiveView.h"
#include "module/mainUI/MainUI.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

void equipList(const server::equipList& message) {
    PlayerManager::setEquipList(message.list);
}

// A state other than 1 changes nothing. After a success the open view asks the server for a fresh
// list, which comes back through equipRecList; the experience effect plays even when the view is
// closed.
void equipRec(const server::equipRec& message) {
    if (message.state != 1) return;
    if (ReceiveView* view = ReceiveView::ifShown()) view->requestRecList();
    MainUI::instance().playExpEffect(message.exp);
}

void equipRecList(const server::equipRecList& message) {
    if (ReceiveView* view = ReceiveView::ifShown()) view->updateList(message);
}

// Both changes to the store come before the three ring events, so listeners that read the worn
// equipment find it already updated.
void equipUpdate(const server::equipUpdate& message) {
    PlayerManager::updateEquipList(message.updatelist);
    PlayerManager::delEquipList(message.delList);
    EventManager::Notify(events::specialRingUpdateInfo);
    EventManager::Notify(events::specialRingAttrUpdateInfo);
    EventManager::Notify(events::specialRingListUpdateInfo);
}

} // namespace jade::Handle
