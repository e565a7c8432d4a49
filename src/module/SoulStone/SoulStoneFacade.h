#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of the soul stones at start-up.
class SoulStoneFacade {
public:
    static void init() { notBuiltYet("SoulStoneFacade.init"); }
};

} // namespace jade
