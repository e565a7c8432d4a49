#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

#include <string>
#include <vector>

namespace jade {

/// A field boss: where it comes back, and the higher boss that its kills lead to.
struct JizhanRow {
    /// A step of kills towards the higher boss; the server counts them.
    struct KillStep {
        int step = 0;
        int kills = 0;
        ROW_TUPLE(step, kills)
    };

    std::string superId; ///< Empty, or the row's own key, when there is no higher boss.
    std::vector<int> mapTbl;
    std::vector<KillStep> killNum;
    ROW_FIELDS(superId, mapTbl, killNum)
};

/// What one trade of a character level for boss score costs and gives, keyed by the level given up.
struct BossScoreRow {
    std::string consumeId;
    std::int64_t consumeNum = 0;
    std::int64_t scoreNum = 0;
    ROW_FIELDS(consumeId, consumeNum, scoreNum)
};

/// A boss-score level and what it grants.
struct LordScoreRow : AttrRow {
    std::int64_t consume_num = 0; ///< The score that the next level costs; 0 at the top.
    int group = 0;                ///< The series, 1 to 4.
    int level = 0;                ///< Within the series.
    std::string name;
    ROW_FIELDS_WITH_BASE(AttrRow, consume_num, group, level, name)
};

namespace excel {
inline constexpr Table<std::string, JizhanRow> jizhan{"jizhan"};
inline constexpr Table<int, BossScoreRow> BossScore{"BossScore"};
inline constexpr Table<int, LordScoreRow> LordScore{"LordScore"};
} // namespace excel

} // namespace jade
