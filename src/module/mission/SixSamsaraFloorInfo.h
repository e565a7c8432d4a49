#pragma once

#include <cstdint>
#include <string>

namespace jade {

/// What the server says of the six-path floor that the hero stands on.
struct SixSamsaraFloorInfo {
    int bossAlive = 0;
    int hasNextFloor = 0; ///< The floor's row says it better.
    std::string itemId;   ///< The floor's row names it too, and is the one shown.
    std::int64_t itemCntNeed = 0;
    std::int64_t secLeft = 0;
    std::string bossConfigId; ///< The floor's key of the boss maps.
};

} // namespace jade
