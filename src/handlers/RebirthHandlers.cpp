// Inner power, rebirth and samsara.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/rolePanel/Recycle/RecycleEvents.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

void lunhuiQuery(const server::lunhuiQuery&) {
    notBuiltYet("Handle.lunhuiQuery");
}

void neigongQuery(const server::neigongQuery&) {
    notBuiltYet("Handle.neigongQuery");
}

void zhuanshengQuery(const server::zhuanshengQuery& message) {
    PlayerManager::setZhuan(message.zhuan);
    EventManager::Notify(events::recycleChange, message.zhuan, message.xiuwei, message.exchangeCntLeft);
}

} // namespace jade::Handle
