#pragma once

#include "manager/Event.h"
#include "store/Enums.h"

#include <string>

namespace jade::events {

/// The player's bag changed, which the guild's warehouse shows beside its own.
inline constexpr Event<> updateGuildBag{"[GuildStorePanel]updateGuildBag"};
/// The item tips ask to donate a stack of the bag, or to take one from the guild's warehouse: its key.
inline constexpr Event<std::string> donateItem{"[GuildController]donateItem"};
inline constexpr Event<std::string> swapItem{"[GuildController]swapItem"};
/// Asks to join the guild of this name.
inline constexpr Event<std::string> C_ApplyEnterGuild{"[GuildMsg]C_ApplyEnterGuild"};
/// The player has founded the guild of this name, has left the guild, or was thrown out.
inline constexpr Event<std::string> S_CreateGuildSuccess{"[GuildMsg]S_CreateGuildSuccess"};
inline constexpr Event<> S_ExitGuild{"[GuildMsg]S_ExitGuild"};
inline constexpr Event<> S_KickGuild{"[GuildMsg]S_KickGuild"};
/// The player menu asks to give the member of this name an office, or to expel one: the name and the role id.
inline constexpr Event<std::string, GuildOffice> C_AppointOffice{"[GuildMsg]C_AppointOffice"};
inline constexpr Event<std::string, std::string> C_RemoveGuild{"[GuildMsg]C_RemoveGuild"};
inline constexpr Event<> C_GuildInviteListQuery{"[GuildMsg]C_GuildInviteListQuery"};
inline constexpr Event<> C_GuildApplyListQuery{"[GuildMsg]C_GuildApplyListQuery"};
inline constexpr Event<> enterGuildBossScene{"[GuildActivityController]enterGuildBossScene"};
inline constexpr Event<> enterGuildFireScene{"[GuildActivityController]enterGuildFireScene"};
inline constexpr Event<> clearGuildBossScene{"[GuildActivityController]clearGuildBossScene"};
inline constexpr Event<> clearGuildFireScene{"[GuildActivityController]clearGuildFireScene"};
/// Asks for a share of the red packet that was last sent.
inline constexpr Event<> C_GuildRobRedBag{"[GuildMsg]C_GuildRobRedBag"};
/// Asks to travel to the guild's boss.
inline constexpr Event<> C_GuildGoToBoss{"[GuildMsg]C_GuildGoToBoss"};
inline constexpr Event<> openGuild{"[GuildFacade]openGuild"};
inline constexpr Event<> openApplyEnterList{"[GuildFacade]openApplyEnterList"};
inline constexpr Event<> openGuildInvite{"[GuildFacade]openGuildInvite"};

} // namespace jade::events
