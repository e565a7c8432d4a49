#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The time that a role has spent online: today's, which every page that shows time online counts, and the
/// week's, which the reward hall pays gold for. Days 1 to 7 of the server are its first week.
class OnlineTime : public Feature<OnlineTime> {
public:
    OnlineTime();

    /// Seconds online today, this session's included.
    static std::int64_t today(Role& role);
    /// Seconds online on the days of this week before today.
    static std::int64_t earlierThisWeek(Role& role);
    /// Seconds online in the week before this one.
    static std::int64_t lastWeek(Role& role);
    static int weekOf(int serverDay);
};

} // namespace jade::practice
