#pragma once

#include "manager/Event.h"
#include "store/Enums.h"
#include "wire/ServerMessages.h"

#include <string>
#include <vector>

namespace jade::events {

// Raised elsewhere and heard by the guild.

/// The player's bag changed, which the guild's warehouse shows beside its own.
inline constexpr Event<> updateGuildBag{"[GuildStorePanel]updateGuildBag"};
/// The item tips ask to donate a stack of the bag, or to take one from the guild's warehouse: its key.
inline constexpr Event<std::string> donateItem{"[GuildController]donateItem"};
inline constexpr Event<std::string> swapItem{"[GuildController]swapItem"};
/// A member row asks for the player menu of the member with this role id.
inline constexpr Event<std::string> showPlayerMenu{"[GuildController]showPlayerMenu"};
inline constexpr Event<> enterGuildBossScene{"[GuildActivityController]enterGuildBossScene"};
inline constexpr Event<> enterGuildFireScene{"[GuildActivityController]enterGuildFireScene"};
inline constexpr Event<> clearGuildBossScene{"[GuildActivityController]clearGuildBossScene"};
inline constexpr Event<> clearGuildFireScene{"[GuildActivityController]clearGuildFireScene"};
inline constexpr Event<> openGuild{"[GuildFacade]openGuild"};
inline constexpr Event<> openApplyEnterList{"[GuildFacade]openApplyEnterList"};
inline constexpr Event<> openGuildInvite{"[GuildFacade]openGuildInvite"};
inline constexpr Event<> closeGuildInvite{"[GuildFacade]closeGuildInvite"};
inline constexpr Event<> closeApplyPanel{"[GuildFacade]closeApplyPanel"};
inline constexpr Event<> closeGuildPanel{"[GuildFacade]closeGuildPanel"};

// Requests that others ask the guild's messages to send.

inline constexpr Event<> C_GuildMemberQuery{"[GuildMsg]C_GuildMemberQuery"};
/// Asks to join the guild of this name.
inline constexpr Event<std::string> C_ApplyEnterGuild{"[GuildMsg]C_ApplyEnterGuild"};
inline constexpr Event<std::string> C_CreteGuild{"[GuildMsg]C_CreteGuild"};
inline constexpr Event<std::string> C_GuildAgreeEnter{"[GuildMsg]C_GuildAgreeEnter"};
inline constexpr Event<std::string> C_GuildRepulseEnter{"[GuildMsg]C_GuildRepulseEnter"};
/// The player menu asks to give the member of this name an office, or to expel one: the name and the role id.
inline constexpr Event<std::string, GuildOffice> C_AppointOffice{"[GuildMsg]C_AppointOffice"};
inline constexpr Event<std::string, std::string> C_RemoveGuild{"[GuildMsg]C_RemoveGuild"};
inline constexpr Event<> C_GuildInviteListQuery{"[GuildMsg]C_GuildInviteListQuery"};
inline constexpr Event<std::string> C_GuildInviteAgree{"[GuildMsg]C_GuildInviteAgree"};
inline constexpr Event<> C_GuildApplyListQuery{"[GuildMsg]C_GuildApplyListQuery"};
/// Asks for a share of the red packet that was last sent.
inline constexpr Event<> C_GuildRobRedBag{"[GuildMsg]C_GuildRobRedBag"};
/// Asks to travel to the guild's boss.
inline constexpr Event<> C_GuildGoToBoss{"[GuildMsg]C_GuildGoToBoss"};

// What the server said, on its way to the guild's messages.

inline constexpr Event<server::guildQueryInfo> S_SelfGuildQuery{"[GuildMsg]S_SelfGuildQuery"};
inline constexpr Event<std::vector<server::GuildListRecord>> S_AllGuildQuery{"[GuildMsg]S_AllGuildQuery"};
inline constexpr Event<server::guildQueryMember> S_GuildMemberQuery{"[GuildMsg]S_GuildMemberQuery"};
inline constexpr Event<server::guildViewApply> S_GuildApplyQuery{"[GuildMsg]S_GuildApplyQuery"};
inline constexpr Event<> S_GuildNoticeApply{"[GuildMsg]S_GuildNoticeApply"};
/// The server took the application to the guild of this name.
inline constexpr Event<std::string> C_ApplySucceed{"[GuildMsg]C_ApplySucceed"};
/// The player has founded the guild of this name, has joined one, has left the guild, or was thrown out.
inline constexpr Event<std::string> S_CreateGuildSuccess{"[GuildMsg]S_CreateGuildSuccess"};
inline constexpr Event<std::string> C_NoticeJoinGuide{"[GuildMsg]C_NoticeJoinGuide"};
inline constexpr Event<> S_ExitGuild{"[GuildMsg]S_ExitGuild"};
inline constexpr Event<> S_KickGuild{"[GuildMsg]S_KickGuild"};
inline constexpr Event<server::guildInviteList> S_GuildInviteListData{"[GuildMsg]S_GuildInviteListData"};
inline constexpr Event<> S_GuildInviteNotice{"[GuildMsg]S_GuildInviteNotice"};
inline constexpr Event<server::guildBagQueryBag> S_GuildStoreQuery{"[GuildMsg]S_GuildStoreQuery"};
inline constexpr Event<server::guildBagQueryLog> S_GuildStoreRecordQuery{"[GuildMsg]S_GuildStoreRecordQuery"};
inline constexpr Event<server::guildRedQuery> S_GuildRedBagQuery{"[GuildMsg]S_GuildRedBagQuery"};
inline constexpr Event<server::guildRedSendNotice> S_GuildSendRedBagNotice{
    "[GuildMsg]S_GuildSendRedBagNotice"};
inline constexpr Event<server::guildBossQuery> S_GuildBossQuery{"[GuildMsg]S_GuildBossQuery"};
inline constexpr Event<server::guildWineQuery> S_GuildFireQuery{"[GuildMsg]S_GuildFireQuery"};
inline constexpr Event<server::guildBossFubenInfo> S_UpdateBossMiniView{"[GuildMsg]S_UpdateBossMiniView"};
inline constexpr Event<server::guildWineFubenInfo> S_UpdateFireMiniView{"[GuildMsg]S_UpdateFireMiniView"};

// What the guild's messages tell its windows.

inline constexpr Event<> updateGuildInfo{"[GuildInfoPanel]updateGuildInfo"};
inline constexpr Event<> closeRedBagPanel{"[GuildInfoPanel]closeRedBagPanel"};
inline constexpr Event<> updateRedBagData{"[GuildRedBagPanel]updateRedBagData"};
inline constexpr Event<> updateGuildList{"[guild]updateGuildList"};
inline constexpr Event<std::string> updateGuildApplyState{"[GuildApplyPanel]updateGuildApplyState"};
inline constexpr Event<> updateGuildInvite{"[GuildInvitePanel]updateGuildInvite"};
/// By the name of the player who invited.
inline constexpr Event<std::string> removeInviteItem{"[GuildInvitePanel]removeInviteItem"};
inline constexpr Event<> updateGuideMemberList{"[GuildMemberPanel]updateGuideMemberList"};
/// By role id.
inline constexpr Event<std::string> removeMemberItem{"[GuildMemberPanel]removeMemberItem"};
inline constexpr Event<> closeAgreeEnterPanel{"[GuildMemberPanel]closeAgreeEnterPanel"};
inline constexpr Event<> updateAgreeApplyList{"[GuildAgreeEnterPanel]updateAgreeApplyList"};
/// By role id.
inline constexpr Event<std::string> removeAgreeApplyItem{"[GuildAgreeEnterPanel]removeAgreeApplyItem"};
/// The members, in the order in which the guild window lists them.
inline constexpr Event<std::vector<server::GuildMemberRecord>> getGuildMember{"[bossHead]getGuildMember"};
inline constexpr Event<> updateGuildStore{"[GuildStorePanel]updateGuildStore"};
inline constexpr Event<> closeRecordPanel{"[GuildStorePanel]closeRecordPanel"};
inline constexpr Event<> updateRecordData{"[GuildStoreRecordPanel]updateRecordData"};
inline constexpr Event<> updateBossData{"[GuildBossPanel]updateBossData"};
inline constexpr Event<> updateGuildBossMini{"[GuildBossMiniView]updateGuildBossMini"};
inline constexpr Event<> updateGuildFireMini{"[GuildFireMiniView]updateGuildFireMini"};

} // namespace jade::events
