#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of the notice windows at start-up.
class NoticeWindowFacade {
public:
    static void init() { notBuiltYet("NoticeWindowFacade.init"); }
};

} // namespace jade
