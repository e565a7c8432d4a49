#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

#include <optional>
#include <string>

namespace jade {

/// An achievement. The id's hundreds digit is its tab, which `desc` names.
struct AchieveRow {
    int tab = 0;
    std::string desc;
    std::string name;
    std::int64_t score = 0;
    std::int64_t times = 0; ///< The target of the count.
    int premise = 0;        ///< What must be finished before this one is listed; 0 for nothing.
    std::string icon;       ///< Under "UI/Icon/achieveIcon/".
    std::string condition, gift_bag, extra;
    std::optional<RewardList> reward; ///< Shown beside the row, where a row has it.
    ROW_FIELDS(tab, desc, name, score, times, premise, icon, condition, gift_bag, extra, reward)
};

namespace excel {
inline constexpr Table<int, AchieveRow> Achieve{"Achieve"};
}

} // namespace jade
