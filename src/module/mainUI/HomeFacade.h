#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of feature unlocking at start-up.
class HomeFacade {
public:
    static void init() { notBuiltYet("HomeFacade.init"); }
};

} // namespace jade
