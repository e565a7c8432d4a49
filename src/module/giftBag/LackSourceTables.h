#pragma once

#include "utils/Table.h"

namespace jade {

/// The one-time pack offered for a missing resource, keyed by that resource.
struct LackSourceRow {
    std::string giftId; ///< The pack's item, whose name is the offer's title.
    std::string desc;
    // Only the server reads these; the text says them.
    std::string currency;
    std::int64_t price = 0;
    ROW_FIELDS(giftId, desc, currency, price)
};

namespace excel {
inline constexpr Table<std::string, LackSourceRow> LackSource{"LackSource"};
}

} // namespace jade
