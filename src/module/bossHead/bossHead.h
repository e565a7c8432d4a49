#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The frame of the boss that is targeted.
class bossHead {
public:
    static void clearId() { notBuiltYet("bossHead.clearId"); }
};

} // namespace jade
