#pragma once

#include "engine/core/Log.h"

namespace jade {

/// What is known of the timed events.
class ActivityManager {
public:
    /// The mine event's exchanges that are left today.
    static int getKuangdongNum() {
        notBuiltYet("ActivityManager.getKuangdongNum");
        return 0;
    }
};

} // namespace jade
