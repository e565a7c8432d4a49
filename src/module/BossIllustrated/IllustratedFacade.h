#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of the boss handbook at start-up.
class IllustratedFacade {
public:
    static void init() { notBuiltYet("IllustratedFacade.init"); }
};

} // namespace jade
