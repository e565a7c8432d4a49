#pragma once

#include "utils/Table.h"

namespace jade {

/// A period for which an item can be listed.
struct MarketSellRow {
    std::optional<std::int64_t> sec; ///< Absent only in a broken table.
    std::int64_t money = 0;          ///< The fee.
    ROW_FIELDS(sec, money)
};

namespace excel {
inline constexpr Table<int, MarketSellRow> MarketSell{"MarketSell"};
}

} // namespace jade
