#pragma once

#include "utils/Table.h"

namespace jade {

/// A step of the daily top-up, or the daily top-up gift as the server counts it.
struct ChargeStepRow {
    std::int64_t charge_cnt = 0; ///< The gold that the day's top-ups must reach.
    std::string gift_bag;
    ROW_FIELDS(charge_cnt, gift_bag)
};

namespace excel {
inline constexpr Table<int, ChargeStepRow> ChargeStep{"ChargeStep"};
/// Only the server reads it.
inline constexpr Table<int, ChargeStepRow> DailyCharge{"DailyCharge"};
} // namespace excel

} // namespace jade
