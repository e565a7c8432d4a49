#pragma once

#include "engine/core/Log.h"

namespace jade {

/// What the task windows share.
class TaskProxy {
public:
    static void gameClearData() { notBuiltYet("TaskProxy.gameClearData"); }
};

} // namespace jade
