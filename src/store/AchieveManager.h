#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The player's achievements.
class AchieveManager {
public:
    static void cleanUp() { notBuiltYet("AchieveManager.cleanUp"); }
};

} // namespace jade
