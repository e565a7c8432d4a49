#pragma once

#include "utils/Table.h"

namespace jade {

/// A special pack, paid for with a top-up of its price.
struct SpecialChargeRow {
    std::string name;
    double price = 0;
    std::int64_t yuanbao = 0;
    std::string giftId;
    std::string desImg; ///< Under "UI/OutofPrint/".
    ROW_FIELDS(name, price, yuanbao, giftId, desImg)
};

namespace excel {
inline constexpr Table<int, SpecialChargeRow> SpecialCharge{"SpecialCharge"};
}

} // namespace jade
