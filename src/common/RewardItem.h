#pragma once

#include "store/Enums.h"
#include "wire/Records.h"

#include <optional>

namespace jade {

class RowReader;

/// An entry of a reward list. Currencies and experience are items too (`ItemId`).
struct RewardItem {
    std::string itemId;
    std::int64_t cnt = 0;
    bool bind = false;
    std::optional<Job> job; ///< In a table: the entry is for this class alone.
    std::optional<EquipData> equipData;

    void readFields(RowReader& reader);
    bool operator==(const RewardItem&) const = default;
};
using RewardList = std::vector<RewardItem>;

/// The entries that are for every class or for this one, in their order.
RewardList rewardsFor(Job job, const RewardList& list);

namespace TableUtil {

/// `rewardsFor` the player's class. Absent for an empty list, but not for one that is all for other classes.
std::optional<RewardList> getReward(const RewardList& reTab);

} // namespace TableUtil
} // namespace jade
