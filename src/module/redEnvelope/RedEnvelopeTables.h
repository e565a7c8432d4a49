#pragma once

#include "utils/Table.h"

namespace jade {

/// A step of the glory ladder: 0 is the title of every donor, 1 to 10 the donation ranks.
struct TitleRedpacketRow {
    std::int64_t minDonate = 0; ///< In gold.
    std::string name;
    std::string title_id; ///< In `Chenghao`.
    ROW_FIELDS(minDonate, name, title_id)
};

namespace excel {
inline constexpr Table<int, TitleRedpacketRow> TitleRedpacket{"TitleRedpacket"};
}

} // namespace jade
