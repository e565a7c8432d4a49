#pragma once

#include "utils/Table.h"

namespace jade {

/// The n-th refine of a day.
struct ExpRefineRow {
    std::int64_t exp = 0;
    std::int64_t price = 0; ///< In gold.
    ROW_FIELDS(exp, price)
};

namespace excel {
inline constexpr Table<int, ExpRefineRow> ExpRefine{"ExpRefine"};
}

} // namespace jade
