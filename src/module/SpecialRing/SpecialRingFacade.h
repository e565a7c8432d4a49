#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of the special rings at start-up.
class SpecialRingFacade {
public:
    static void init() { notBuiltYet("SpecialRingFacade.init"); }
};

} // namespace jade
