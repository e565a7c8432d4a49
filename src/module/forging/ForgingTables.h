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

namespace excel {
inline constexpr Table<std::string, StrengRow> equipStreng{"equip/equipStreng"};
inline constexpr Table<int, GhostRow> equipGhost{"equip/equipGhost"};
} // namespace excel

/// `job` is the piece's class, or the player's for a piece of any class.
inline std::string strengKey(Job job, Area area, int level) {
    return fmt::format("streng_{}_{}{:02}", job, area, level);
}

constexpr std::int64_t ghostKey(Area area, int level) {
    return std::int64_t{area} * 100 + level;
}

} // namespace jade
