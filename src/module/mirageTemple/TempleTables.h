#pragma once

#include "utils/Table.h"

namespace jade {

/// A paid exchange: so much gold for so many times the reward.
struct ExchangeOffer {
    int mul = 0;
    std::int64_t price = 0;
    ROW_FIELDS(mul, price)
};

/// What the temple's tokens are traded for, keyed by the token's id.
struct ExchangeRow {
    std::int64_t cost = 0; ///< Tokens an exchange takes.
    std::string des_item;  ///< What it gives.
    std::int64_t num = 0;
    std::vector<ExchangeOffer> multi; ///< The double offer first, then the fourfold.
    ROW_FIELDS(cost, des_item, num, multi)
};

/// A temple boss in the order that they come, and the tokens it gives. The server's.
struct TempleRow {
    std::string bossId, itemId;
    std::int64_t cnt = 0;
    int sec = 0;
    ROW_FIELDS(bossId, itemId, cnt, sec)
};

namespace excel {
inline constexpr Table<std::string, ExchangeRow> Exchange{"Exchange"};
inline constexpr Table<int, TempleRow> Temple{"Temple"};
} // namespace excel

} // namespace jade
