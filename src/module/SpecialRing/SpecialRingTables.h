#pragma once

#include "utils/Table.h"

#include <cstdint>
#include <string>

namespace jade {

/// A step of a special ring's chain: a ring, or the no-ring row before the first. It prices the forge out of
/// it, into `nextId`.
struct RingChainRow {
    int job = 0;
    int sequence = 0;        ///< 0 for no ring; (tier - 1) * 10 + star for a ring.
    std::string nextId;      ///< "" on the last ring.
    std::string consume_id1; ///< The debris, counted in the bag.
    std::int64_t consume_num1 = 0;
    std::string consume_id2; ///< The elite, which the server counts.
    std::int64_t consume_num2 = 0;
    int notice = 0;
    ROW_FIELDS(job, sequence, nextId, consume_id1, consume_num1, consume_id2, consume_num2, notice)
};

namespace excel {
inline constexpr Table<std::string, RingChainRow> Mabi{"ring/Mabi"};
inline constexpr Table<std::string, RingChainRow> Huti{"ring/Huti"};
inline constexpr Table<std::string, RingChainRow> Fuhuo{"ring/Fuhuo"};
} // namespace excel

} // namespace jade
