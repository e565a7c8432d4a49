#pragma once

#include "manager/Event.h"

#include <string>

namespace jade::events {

/// The player's bag changed, which the guild's warehouse shows beside its own.
inline constexpr Event<> updateGuildBag{"[GuildStorePanel]updateGuildBag"};
/// The item tips ask to donate a stack of the bag, or to take one from the guild's warehouse: its key.
inline constexpr Event<std::string> donateItem{"[GuildController]donateItem"};
inline constexpr Event<std::string> swapItem{"[GuildController]swapItem"};
inline constexpr Event<> C_GuildInviteListQuery{"[GuildMsg]C_GuildInviteListQuery"};
inline constexpr Event<> C_GuildApplyListQuery{"[GuildMsg]C_GuildApplyListQuery"};
inline constexpr Event<> clearGuildBossScene{"[GuildActivityController]clearGuildBossScene"};
inline constexpr Event<> clearGuildFireScene{"[GuildActivityController]clearGuildFireScene"};

} // namespace jade::events
