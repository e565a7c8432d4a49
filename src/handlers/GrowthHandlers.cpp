// Soul stones, boss handbook and war gods.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/SoulStone/SoulStoneEvents.h"

namespace jade::Handle {

void bosstujianInfo(const server::bosstujianInfo&) {
    notBuiltYet("Handle.bosstujianInfo");
}

void bosstujianUp(const server::bosstujianUp&) {
    notBuiltYet("Handle.bosstujianUp");
}

void soulstoneInfo(const server::soulstoneInfo& message) {
    Log::info("soul stones: {} parts", message.list.size());
    EventManager::Notify(events::S_SoulStoneQuery, message.list);
}

void soulstoneUpInfo(const server::soulstoneUpInfo& message) {
    EventManager::Notify(events::S_SoulStoneUp, message.date);
}

void zhanshenQuery(const server::zhanshenQuery&) {
    notBuiltYet("Handle.zhanshenQuery");
}

} // namespace jade::Handle
