// Guilds.

#include "Handle.h"

#include "Global.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/chat/Summons.h"
#include "module/guild/GuildEvents.h"
#include "module/mainUI/MainUI.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "store/PlayerManager.h"

namespace jade::Handle {
namespace {

/// 0 is no guild.
void changeGuildLevel(int level) {
    // checkGuildBuf is given no level, so the new one has to be in the store before it runs.
    PlayerManager::setGuildLv(level);
    MainUI::instance().checkGuildBuf();
}

} // namespace

void guildApply(const server::guildApply& message) {
    EventManager::Notify(events::C_ApplySucceed, message.guildName);
}

void guildBagQueryBag(const server::guildBagQueryBag& message) {
    EventManager::Notify(events::S_GuildStoreQuery, message);
}

void guildBagQueryLog(const server::guildBagQueryLog& message) {
    EventManager::Notify(events::S_GuildStoreRecordQuery, message);
}

void guildBossFubenInfo(const server::guildBossFubenInfo& message) {
    EventManager::Notify(events::S_UpdateBossMiniView, message);
}

void guildBossQuery(const server::guildBossQuery& message) {
    EventManager::Notify(events::S_GuildBossQuery, message);
}

// The call itself is handled by Summons, but guildCancelCall withdraws it through the main UI.
void guildCall(const server::guildCall& message) {
    Summons::announce(message);
}

void guildCancelCall(const server::guildCancelCall&) {
    MainUI::instance().guildCancelCall();
}

// A new guild starts at level 1. The level is stored before the event, so listeners already see a
// player with a guild. The event sits between the two steps of changeGuildLevel, which is why that
// helper is not used here.
void guildCreateSuccess(const server::guildCreateSuccess& message) {
    PlayerManager::setGuildLv(1);
    EventManager::Notify(events::S_CreateGuildSuccess, message.guildName);
    MainUI::instance().checkGuildBuf();
}

void guildInviteList(const server::guildInviteList& message) {
    EventManager::Notify(events::S_GuildInviteListData, message);
}

// Passes on the list alone, where most guild queries here pass the whole message.
void guildList(const server::guildList& message) {
    EventManager::Notify(events::S_AllGuildQuery, message.list);
}

// Sets the level that the server names, so a level of 0 has the same effect on store and main UI
// as leaving the guild.
void guildLvChange(const server::guildLvChange& message) {
    changeGuildLevel(message.guildLv);
}

// A bare signal without data: listeners learn that there is an application, but not from whom.
void guildNoticeApply(const server::guildNoticeApply&) {
    EventManager::Notify(events::S_GuildNoticeApply);
}

void guildNoticeInvite(const server::guildNoticeInvite&) {
    EventManager::Notify(events::S_GuildInviteNotice);
}

void guildNoticeJoin(const server::guildNoticeJoin& message) {
    EventManager::Notify(events::C_NoticeJoinGuide, message.guildName);
}

// The event goes out while the old level is still stored, and the level drops to 0 afterwards.
// This is the reverse of guildCreateSuccess, so code that runs on S_KickGuild must not count on
// finding level 0.
void guildNoticeKick(const server::guildNoticeKick&) {
    EventManager::Notify(events::S_KickGuild);
    changeGuildLevel(0);
}

// Keeps the same order as guildNoticeKick: the event first, then level 0 and the check in the main
// UI.
void guildNoticeQuit(const server::guildNoticeQuit&) {
    EventManager::Notify(events::S_ExitGuild);
    changeGuildLevel(0);
}

// Touches the office alone and leaves the level as it is. The number is cast straight to
// GuildOffice, as it is at login, so both places rely on the enum matching the server.
void guildOfficeChange(const server::guildOfficeChange& message) {
    Log::info("guildOfficeChange: {}", message.guildOffice);
    PlayerManager::setGuildOffice(static_cast<GuildOffice>(message.guildOffice));
}

void guildQueryInfo(const server::guildQueryInfo& message) {
    EventManager::Notify(events::S_SelfGuildQuery, message);
}

void guildQueryMember(const server::guildQueryMember& message) {
    EventManager::Notify(events::S_GuildMemberQuery, message);
}

// Passed on just while isFirstGame is set; otherwise the recommendation is dropped without a
// trace.
void guildRecommand(const server::guildRecommand& message) {
    if (Global::instance().isFirstGame) EventManager::Notify(events::S_GuildQuery, message.guildName);
}

void guildRedQuery(const server::guildRedQuery& message) {
    EventManager::Notify(events::S_GuildRedBagQuery, message);
}

void guildRedSendNotice(const server::guildRedSendNotice& message) {
    EventManager::Notify(events::S_GuildSendRedBagNotice, message);
}

void guildViewApply(const server::guildViewApply& message) {
    EventManager::Notify(events::S_GuildApplyQuery, message);
}

void guildWineFubenInfo(const server::guildWineFubenInfo& message) {
    EventManager::Notify(events::S_UpdateFireMiniView, message);
}

void guildWineQuery(const server::guildWineQuery& message) {
    EventManager::Notify(events::S_GuildFireQuery, message);
}

} // namespace jade::Handle
