#pragma once

#include "utils/Table.h"

namespace jade {

/// One of the day's gold worships of the castellan.
struct GoldWorshipRow {
    std::int64_t num = 0; ///< The price in gold.
    std::int64_t exp = 0;
    std::string itemId;
    ROW_FIELDS(num, exp, itemId)
};

namespace excel {
inline constexpr Table<int, GoldWorshipRow> goldWorship{"goldWorship"};
}

} // namespace jade
