#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of chat at start-up.
class ChatFacade {
public:
    static void init() { notBuiltYet("ChatFacade.init"); }
};

} // namespace jade
