#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of the tutorial at start-up.
class UserGuideFacade {
public:
    static void init() { notBuiltYet("UserGuideFacade.init"); }
};

} // namespace jade
