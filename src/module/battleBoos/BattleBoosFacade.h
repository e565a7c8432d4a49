#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of the boss hub at start-up.
class BattleBoosFacade {
public:
    static void init() { notBuiltYet("BattleBoosFacade.init"); }
};

} // namespace jade
