#pragma once

#include "manager/Event.h"
#include "wire/ServerMessages.h"

namespace jade::events {

/// Whether today's sign-in is done, and how many days of the card are signed.
inline constexpr Event<int, int> signingUpdateInfo{"[Signing]updateInfo"};

/// The day's online seconds, the weekly gold and the boxes taken.
inline constexpr Event<server::onlinerewardOnlineInfo> onlineUpdateInfo{"[Online]updateInfo"};

/// The login days' states, in the order of the list.
inline constexpr Event<std::vector<server::onlinerewardSevenDayInfo::TakenInfoEntry>> sevenDayInfo{
    "[SevenDay]SevenDayInfo"};

} // namespace jade::events
