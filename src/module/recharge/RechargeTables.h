#pragma once

#include "utils/Table.h"

namespace jade {

/// A product of the top-up window. Its key is the product id that a payment carries.
struct ChargeRow {
    double price = 0; ///< In the store's currency.
    std::int64_t gold = 0;
    std::string icon;   ///< Under "UI/Icon/chongzhi/".
    int index = 0;      ///< Its place in the list, from 1.
    std::string rebate; ///< The text of a badge on its cell; empty for none.
    // Only the server reads these.
    std::int64_t bindGold = 0, mgold = 0;
    ROW_FIELDS(price, gold, icon, index, rebate, bindGold, mgold)
};

namespace excel {
inline constexpr Table<std::string, ChargeRow> Charge{"Charge"};
inline constexpr Table<std::string, ChargeRow> ChargeIos{"ChargeIos"};
inline constexpr Table<std::string, ChargeRow> ChargeIosTwo{"ChargeIosTwo"};
} // namespace excel

} // namespace jade
