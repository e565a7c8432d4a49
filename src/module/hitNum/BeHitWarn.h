#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The red edge of the screen when a player attacks the hero.
class BeHitWarn {
public:
    static void show() { notBuiltYet("BeHitWarn.show"); }
};

} // namespace jade
