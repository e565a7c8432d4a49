#pragma once

#include "manager/Event.h"

namespace jade::events {

/// The player's bag changed, which the guild's warehouse shows beside its own.
inline constexpr Event<> updateGuildBag{"[GuildStorePanel]updateGuildBag"};

} // namespace jade::events
