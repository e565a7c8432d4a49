#pragma once

#include "utils/Table.h"

namespace jade {

/// A multiplier at which the experience of a defence may be claimed.
struct SwlcFinishRow {
    int mul = 1;
    std::int64_t yuanbao = 0; ///< Its price in gold.
    int needVipLv = 0;        ///< The server's to judge.
    ROW_FIELDS(mul, yuanbao, needVipLv)
};

/// A way of sweeping the defence without entering it.
struct SwlcSweepRow {
    std::string name;
    std::int64_t exp = 0;
    std::string itemId1, itemId2; ///< Shown beside the experience; an empty second one is left out.
    std::int64_t cnt1 = 0, cnt2 = 0;
    ROW_FIELDS(name, exp, itemId1, itemId2, cnt1, cnt2)
};

/// A place on the defence map where a guard may stand.
struct SwlcFlushRow {
    int x = 0, z = 0;
    ROW_FIELDS(x, z)
};

namespace excel::swlc {
inline constexpr Table<int, SwlcFinishRow> finish{"swlc/finish"};
inline constexpr Table<int, SwlcSweepRow> sweep{"swlc/sweep"};
inline constexpr Table<int, SwlcFlushRow> flush{"swlc/flush"};
} // namespace excel::swlc

} // namespace jade
