#pragma once

#include "manager/Event.h"

#include <string>

namespace jade::events {

/// The player's bag changed, which the guild's warehouse shows beside its own.
inline constexpr Event<> updateGuildBag{"[GuildStorePanel]updateGuildBag"};
/// The item tips ask to donate a stack of the bag, or to take one from the guild's warehouse: its key.
inline constexpr Event<std::string> donateItem{"[GuildController]donateItem"};
inline constexpr Event<std::string> swapItem{"[GuildController]swapItem"};

} // namespace jade::events
