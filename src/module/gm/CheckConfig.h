#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Checks the tables against each other.
class CheckConfig {
public:
    static void startCheck() { notBuiltYet("CheckConfig.startCheck"); }
};

} // namespace jade
