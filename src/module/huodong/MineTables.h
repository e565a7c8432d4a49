#pragma once

#include "common/RewardItem.h"
#include "utils/Table.h"

namespace jade {

/// A place where the mine's ore grows.
struct MineSpot {
    std::string collectId;
    int x = 0, z = 0;
    ROW_TUPLE(collectId, x, z)
};

/// The rules of the diamond mine.
struct KuangdongRow {
    RewardItem consume;                   ///< What one exchange costs.
    RewardList exItem;                    ///< What it gives.
    RewardList intoShow;                  ///< What the way in shows that the mine yields.
    std::vector<std::string> collectList; ///< The ores that the tracker counts.
    std::int64_t maxPower = 0;            ///< The most stamina there is.
    // The server's own: the stamina of one gathering, the exchanges of a day, the hours, the regaining of
    // stamina and the spots.
    int consumePower = 0, exNum = 0;
    std::vector<int> time, revert;
    std::vector<MineSpot> pos;
    /// What the map window marks; empty unless the server names it.
    std::string collectId;
    ROW_FIELDS(consume, exItem, intoShow, collectList, maxPower, consumePower, exNum, time, revert, pos,
               collectId)
};

/// The bonus of a week of online hunting, which the server applies.
struct OnlineWeekRow {
    int multi = 0;
    ROW_FIELDS(multi)
};

namespace excel {
inline constexpr Table<int, OnlineWeekRow> OnlineWeek{"OnlineWeek"};
}

namespace excel::huodong {
/// Its one key is "kuangdong".
inline constexpr Table<std::string, KuangdongRow> kuangdong{"huodong/kuangdong"};
} // namespace excel::huodong

} // namespace jade
