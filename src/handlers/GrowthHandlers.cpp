// Soul stones, boss handbook and war gods.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/SoulStone/SoulStoneProxy.h"

namespace jade::Handle {

void bosstujianInfo(const server::bosstujianInfo&) {
    notBuiltYet("Handle.bosstujianInfo");
}

void bosstujianUp(const server::bosstujianUp&) {
    notBuiltYet("Handle.bosstujianUp");
}

void soulstoneInfo(const server::soulstoneInfo& message) {
    SoulStoneProxy::setSoulStoneData(message.list);
}

void soulstoneUpInfo(const server::soulstoneUpInfo& message) {
    SoulStoneProxy::updateSoulStoneData(message.date);
}

void zhanshenQuery(const server::zhanshenQuery&) {
    notBuiltYet("Handle.zhanshenQuery");
}

} // namespace jade::Handle
