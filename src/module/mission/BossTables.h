#pragma once

#include "utils/Table.h"

namespace jade {

/// One floor of a boss map, or several that share their way in.
struct BossRow {
    std::string mapType; ///< Its kind, which picks the window that its NPC opens.
    std::vector<int> mapId;
    ROW_FIELDS(mapType, mapId)
};

namespace excel {
inline constexpr Table<std::string, BossRow> Boss{"Boss"};
}

} // namespace jade
