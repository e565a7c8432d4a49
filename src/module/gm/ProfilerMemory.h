#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Records what each call costs in time and memory.
class ProfilerMemory {
public:
    static void diff() { notBuiltYet("ProfilerMemory.diff"); }
    static void reset() { notBuiltYet("ProfilerMemory.reset"); }
    static void snapshotFile() { notBuiltYet("ProfilerMemory.snapshotFile"); }
};

} // namespace jade
