#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The activity bar.
class btnActivity {
public:
    void clearUp() { notBuiltYet("btnActivity.clearUp"); }
};

} // namespace jade
