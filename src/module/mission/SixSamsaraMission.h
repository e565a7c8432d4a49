#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The six-path boss floors.
class SixSamsaraMission {
public:
    static void clearSixSamsara() { notBuiltYet("SixSamsaraMission.clearSixSamsara"); }
};

} // namespace jade
