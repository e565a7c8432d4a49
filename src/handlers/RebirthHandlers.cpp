// Inner power, rebirth and samsara.

#include "Handle.h"

#include "manager/EventManager.h"
#include "module/rolePanel/Inside/InsideEvents.h"
#include "module/rolePanel/Rebirth/RebirthEvents.h"
#include "module/rolePanel/Recycle/RecycleEvents.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

// Turns the answers about inner power, rebirth and samsara into events for the windows that
// listen. Only the zhuan count is also kept, in PlayerManager.
void lunhuiQuery(const server::lunhuiQuery& message) {
    EventManager::Notify(events::rebirthUpdate, message.jinshen, message.yehuo, message.exchangeCntLeft);
}

void neigongQuery(const server::neigongQuery& message) {
    EventManager::Notify(events::insideChange, message.neigongLv, message.neigongExp);
}

void zhuanshengQuery(const server::zhuanshengQuery& message) {
    // Stored before the event goes out, so that a listener that reads PlayerManager finds the new
    // count.
    PlayerManager::setZhuan(message.zhuan);
    EventManager::Notify(events::recycleChange, message.zhuan, message.xiuwei, message.exchangeCntLeft);
}

} // namespace jade::Handle
