#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Registers the events of guilds at start-up.
class GuildFacade {
public:
    static void init() { notBuiltYet("GuildFacade.init"); }
};

} // namespace jade
