// Soul stones, boss handbook and war gods.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/BossIllustrated/IllustratedEvents.h"
#include "module/Mars/MarsEvents.h"
#include "module/SoulStone/SoulStoneEvents.h"

#include <fmt/ranges.h>

namespace jade::Handle {

void bosstujianInfo(const server::bosstujianInfo& message) {
    Log::info("bosstujianInfo: series {}, entries {}, states {}, set bonuses {}", message.tab,
              fmt::join(message.tujianIdList, ","), fmt::join(message.tujianstateList, ","),
              fmt::join(message.attrIdList, ","));
    // Listeners get a TujianData built from the message, so they depend on that struct and not on
    // the wire type. A new field has to be copied here to reach them, in the order in which the
    // struct declares its members.
    EventManager::Notify(events::S_BosstujianInfo, TujianData{.tujianIdList = message.tujianIdList,
                                                              .tujianstateList = message.tujianstateList,
                                                              .attrIdList = message.attrIdList,
                                                              .totalAttr = message.totalAttr,
                                                              .tab = message.tab});
}

// The message brings no data to pass on, so this starts the effect and nothing else; the
// handbook's contents reach listeners through bosstujianInfo.
void bosstujianUp(const server::bosstujianUp&) {
    Log::info("bosstujianUp");
    EventManager::Notify(events::playIllustratedEffect);
}

// Just the number of parts is logged, while the event carries the whole list, which may be empty.
void soulstoneInfo(const server::soulstoneInfo& message) {
    Log::info("soul stones: {} parts", message.list.size());
    EventManager::Notify(events::S_SoulStoneQuery, message.list);
}

void soulstoneUpInfo(const server::soulstoneUpInfo& message) {
    EventManager::Notify(events::S_SoulStoneUp, message.date);
}

// The three values travel by position: count left, seconds left, state. Listeners must take them
// in this same order.
void zhanshenQuery(const server::zhanshenQuery& message) {
    EventManager::Notify(events::marsInfo, message.cntLeft, message.secLeft, message.state);
}

} // namespace jade::Handle
