#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The tracker of the mirage temple.
class InstanceLeft {
public:
    static void clearData() { notBuiltYet("InstanceLeft.clearData"); }
};

} // namespace jade
