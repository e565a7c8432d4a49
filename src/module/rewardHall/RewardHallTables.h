#pragma once

#include "utils/Table.h"

namespace jade {

/// A tab of the reward hall.
struct JldtRow {
    std::string name;
    ROW_FIELDS(name)
};

/// A box of the day's online time.
struct OnlineRewardRow {
    std::int64_t sec = 0; ///< The online seconds of the day that open it.
    std::string gift_bag; ///< Its reward, which only the server reads.
    ROW_FIELDS(sec, gift_bag)
};

/// A login day with a reward.
struct SevenDayLoginRow {
    int key = 0; ///< Its place in the list, from 1.
    std::string gift_bag;
    ROW_FIELDS(key, gift_bag)
};

namespace excel {
inline constexpr Table<int, JldtRow> Jldt{"Jldt"};
inline constexpr Table<int, OnlineRewardRow> OnlineReward{"OnlineReward"};
inline constexpr Table<int, SevenDayLoginRow> SevenDayLogin{"SevenDayLogin"};
} // namespace excel

} // namespace jade
