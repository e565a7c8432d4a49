#pragma once

#include "utils/Table.h"

namespace jade {

/// A spot of offline hunting.
struct OfflineHandUpRow {
    struct Condition {
        enum class Type { Level = 1, Vip = 2 };
        Type conditionType = Type::Level;
        int level = 0;
        ROW_FIELDS(conditionType, level)
    };
    struct Reward {
        std::string itemId;
        std::int64_t cnt = 0;
        ROW_FIELDS(itemId, cnt)
    };

    std::string name;
    std::vector<Condition> condition; ///< Either opens the spot.
    std::vector<Reward> rewards;
    std::int64_t maxTime = 0, refreshTime = 0; ///< For the server.
    ROW_FIELDS(name, condition, rewards, maxTime, refreshTime)

    /// 0 where the spot asks nothing of that kind.
    int needs(Condition::Type type) const {
        for (const Condition& each : condition)
            if (each.conditionType == type) return each.level;
        return 0;
    }
};

namespace excel {
inline constexpr Table<int, OfflineHandUpRow> offlineHandUp{"offlineHandUp"};
}

} // namespace jade
