#pragma once

#include "utils/Table.h"

namespace jade {

/// A time of day.
struct ClockTime {
    int hour = 0, min = 0;
    ROW_FIELDS(hour, min)

    auto operator<=>(const ClockTime&) const = default;
};

/// A daily or timed activity.
struct ActivityMgrRow {
    std::string name;
    std::string icon; ///< Under "UI/Icon/acvivityIcon/".
    int level = 0;
    std::string npcId; ///< Who leads into it, and on which map.
    int npcMap = 0;
    int mapId = 0;
    std::string time_desc;
    ClockTime open_time, close_time;
    ROW_FIELDS(name, icon, level, npcId, npcMap, mapId, time_desc, open_time, close_time)
};

namespace excel {
inline constexpr Table<std::string, ActivityMgrRow> ActivityMgr{"ActivityMgr"};
}

} // namespace jade
