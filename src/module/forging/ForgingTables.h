#pragma once

#include "store/Attributes.h"
#include "utils/Table.h"

#include <fmt/format.h>

namespace jade {

/// The whole bonus of a strengthen level, not its gain over the level below.
struct StrengRow : AttrRow {
    std::string name;
    int probability = 0; ///< The chance of reaching this level, in percent.
    ROW_FIELDS_WITH_BASE(AttrRow, name, probability)
};

/// The whole bonus of a spirit level.
struct GhostRow : AttrRow {
    std::string name;
    ROW_FIELDS_WITH_BASE(AttrRow, name)
};

/// The prices of strengthening by the level reached, and of a transfer by the level moved. Where a price in
/// coins is 0, the one in ingots is asked instead.
struct StrengConsumeRow {
    std::int64_t strengMoney = 0; ///< Coins for an attempt.
    std::int64_t strengGold = 0;  ///< Ingots for an attempt.
    std::int64_t successGold = 0; ///< Ingots that make the attempt certain.
    std::int64_t bugMoney = 0;    ///< Coins for one more strengthen count.
    std::int64_t bugGold = 0;
    std::int64_t transMoney = 0; ///< Coins for moving the levels onto another piece.
    std::int64_t transGold = 0;
    ROW_FIELDS(strengMoney, strengGold, successGold, bugMoney, bugGold, transMoney, transGold)
};

/// The spirit points by level: what reaching it costs, and what taking the spirit out of it gives back.
struct GhostConsumeRow {
    std::int64_t ghostnum = 0;
    std::int64_t recGhostnum = 0;
    ROW_FIELDS(ghostnum, recGhostnum)
};

namespace excel {
inline constexpr Table<std::string, StrengRow> equipStreng{"equip/equipStreng"};
inline constexpr Table<int, GhostRow> equipGhost{"equip/equipGhost"};
inline constexpr Table<int, StrengConsumeRow> equipStrengConsume{"equip/equipStrengConsume"};
inline constexpr Table<int, GhostConsumeRow> equipGhostConsume{"equip/equipGhostConsume"};
} // namespace excel

/// `job` is the piece's class, or the player's for a piece of any class.
inline std::string strengKey(Job job, Area area, int level) {
    return fmt::format("streng_{}_{}{:02}", job, area, level);
}

constexpr std::int64_t ghostKey(Area area, int level) {
    return std::int64_t{area} * 100 + level;
}

} // namespace jade
