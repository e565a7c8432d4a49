#pragma once

#include "utils/Table.h"

namespace jade {

/// The reward for signing in on a day, from 1.
struct SignInRow {
    std::string itemId;
    std::int64_t num = 0;
    int vip = 0;   ///< The level that the day's badge names; 0 for no badge.
    int multi = 0; ///< The multiplier that it names.
    bool special = false;
    ROW_FIELDS(itemId, num, vip, multi, special)
};

namespace excel {
inline constexpr Table<int, SignInRow> SignIn{"SignIn"};
}

} // namespace jade
