#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The activities of a new server's first days and, after a merge, of the merged server's.
class ServerActivities : public Feature<ServerActivities> {
public:
    ServerActivities();

    /// The day since the merge, from 1; 0 while the server was never merged.
    static int mergeDay();

private:
    int mergedOn_ = 0; ///< The server day of the merge.
    int fundSharesLeft_ = 0;
    std::map<int, std::int64_t> levelRewardsLeft_;
    std::map<int, int> guildRewardsLeft_;
};

} // namespace jade::practice
