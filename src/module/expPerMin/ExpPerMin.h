#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Shows the experience gained in the last minute.
class ExpPerMin {
public:
    static constexpr bool isShownOn(int mapId) { return mapId >= 360 && mapId <= 362; }
    /// Notes a gain at the present time.
    static void addGain(std::int64_t) { notBuiltYet("ExpPerMin.addGain"); }
    /// Shows or hides the window.
    static void setShown(bool) { notBuiltYet("ExpPerMin.setShown"); }
};

} // namespace jade
