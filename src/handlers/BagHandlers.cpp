// Bag, warehouses and using items.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void bagItemFly(const server::bagItemFly&) {
    notBuiltYet("Handle.bagItemFly");
}

void bagList(const server::bagList&) {
    notBuiltYet("Handle.bagList");
}

void bagUpdate(const server::bagUpdate&) {
    notBuiltYet("Handle.bagUpdate");
}

void itemTreasureFinish(const server::itemTreasureFinish&) {
    notBuiltYet("Handle.itemTreasureFinish");
}

void itemTreasureGo(const server::itemTreasureGo&) {
    notBuiltYet("Handle.itemTreasureGo");
}

void itemUse(const server::itemUse&) {
    notBuiltYet("Handle.itemUse");
}

void itemUse1(const server::itemUse1& message) {
    Log::info("itemUse1: state {}", message.state);
}

void rewardGiftBagInfo(const server::rewardGiftBagInfo&) {
    notBuiltYet("Handle.rewardGiftBagInfo");
}

// The client has no use for this one.
void itemGroupNum(const server::itemGroupNum&) {}

} // namespace jade::Handle
