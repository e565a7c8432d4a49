#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The list of the bosses' respawn times.
class BossRefreshTime {
public:
    /// Clears `initialized`, and forgets the bosses.
    static void reset() { notBuiltYet("BossRefreshTime.reset"); }
};

} // namespace jade
