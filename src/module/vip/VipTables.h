#pragma once

#include "utils/Table.h"

namespace jade {

/// The privileges of a VIP level. Level 0 has no row.
struct VipRow {
    std::int64_t charge_cnt = 0; ///< The gold that must have been topped up in all.
    std::string gift_bag;
    std::string welfare_Des; ///< Numbered lines, with a written backslash-n between them.
    int buffId = 0;
    /// Each day: red packets snatched, free revives, and uses of the item group "item_bars".
    int redpacket = 0, reborn = 0, gold_brick = 0;
    /// 1 when the bag may recycle, or open the warehouse, from anywhere.
    int recycle = 0, warehouse = 0;

    // Only a server reads these.
    int wugongMax = 0, mogongMax = 0, daogongMax = 0;
    int offlineRate = 0, boss_home = 0, score = 0, tower_multi = 0, zhanshen = 0;

    ROW_FIELDS(charge_cnt, gift_bag, welfare_Des, buffId, redpacket, reborn, gold_brick, recycle, warehouse,
               wugongMax, mogongMax, daogongMax, offlineRate, boss_home, score, tower_multi, zhanshen)
};

/// The key of the row that holds the privileges of the trial. It is no level.
inline constexpr int vipTrialKey = 99;

namespace excel {
inline constexpr Table<int, VipRow> Vip{"Vip"};
}

} // namespace jade
