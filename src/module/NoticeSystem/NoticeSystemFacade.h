#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of the system broadcasts at start-up.
class NoticeSystemFacade {
public:
    static void init() { notBuiltYet("NoticeSystemFacade.init"); }
};

} // namespace jade
