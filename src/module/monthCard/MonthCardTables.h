#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

/// A tier of the month cards.
struct MonthCardRow {
    std::string name;
    std::int64_t gold = 0; ///< Its price.
    int attr = 0;          ///< The attack that it adds.
    RewardList buyReward, dayReward;
    // Only the server reads these.
    int validTime = 0, noDropWeight = 0;
    RewardList specialCon, gift, map;
    ROW_FIELDS(name, gold, attr, buyReward, dayReward, validTime, noDropWeight, specialCon, gift, map)
};

/// The lines that tell what a tier offers. An empty one is no line.
struct MonthCardGiftRow {
    std::string gift_1, gift_2, gift_3, gift_4, gift_5, gift_6;
    ROW_FIELDS(gift_1, gift_2, gift_3, gift_4, gift_5, gift_6)
};

namespace excel {
inline constexpr Table<int, MonthCardRow> monthCard{"monthCard"};
inline constexpr Table<int, MonthCardGiftRow> monthCardGift{"monthCardGift"};
} // namespace excel

} // namespace jade
