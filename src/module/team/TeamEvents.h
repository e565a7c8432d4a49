#pragma once

#include "manager/Event.h"
#include "wire/Forward.h"

#include <vector>

namespace jade::events {

/// The hero's team has changed. These three are raised together: for the team window, the task tracker and
/// the boss's frame.
inline constexpr Event<> UpdateInfo{"[Team]UpdateInfo"};
inline constexpr Event<> TeamInform{"[Team]TeamInform"};
inline constexpr Event<std::vector<TeamListEntry>> getTeamMember{"[bossHead]getTeamMember"};

inline constexpr Event<> UpdateNearbyTeam{"[Team]UpdateNearbyTeam"};
inline constexpr Event<> UpdateNearbyPlayer{"[Team]UpdateNearbyPlayer"};

/// The player menu is done, so no member is highlighted any more.
inline constexpr Event<> hideHead{"[Team]hideHead"};

} // namespace jade::events
