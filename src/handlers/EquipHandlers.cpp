// Worn equipment and recycling.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

void equipList(const server::equipList& message) {
    PlayerManager::setEquipList(message.list);
}

void equipRec(const server::equipRec&) {
    notBuiltYet("Handle.equipRec");
}

void equipRecList(const server::equipRecList&) {
    notBuiltYet("Handle.equipRecList");
}

void equipUpdate(const server::equipUpdate& message) {
    PlayerManager::updateEquipList(message.updatelist);
    PlayerManager::delEquipList(message.delList);
    EventManager::Notify(events::specialRingUpdateInfo);
    EventManager::Notify(events::specialRingAttrUpdateInfo);
    EventManager::Notify(events::specialRingListUpdateInfo);
}

} // namespace jade::Handle
