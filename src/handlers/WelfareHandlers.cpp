// Reward hall.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/rewardHall/RewardHallEvents.h"

namespace jade::Handle {

// Forwards the sign-in, online-time and seven-day rewards as events. Nothing is stored here, so
// keeping the values is up to the listeners.
void dailysignSignInfo(const server::dailysignSignInfo& message) {
    EventManager::Notify(events::signingUpdateInfo, message.hasSign, message.signIndex);
}

void onlinerewardOnlineInfo(const server::onlinerewardOnlineInfo& message) {
    // Sent whole, where the other two handlers pick out fields.
    EventManager::Notify(events::onlineUpdateInfo, message);
}

void onlinerewardSevenDayInfo(const server::onlinerewardSevenDayInfo& message) {
    EventManager::Notify(events::sevenDayInfo, message.takenInfo);
}

} // namespace jade::Handle
