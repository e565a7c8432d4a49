#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Checks that the control paths in the tables lead to nodes.
class CheckPath {
public:
    static void startCheck() { notBuiltYet("CheckPath.startCheck"); }
};

} // namespace jade
