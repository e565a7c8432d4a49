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
    PlayerManager::setGuildLv(level);
    MainUI::instance().checkGuildBuf();
}

} // namespace

void guildApply(const server::guildApply&) {
    notBuiltYet("Handle.guildApply");
}

void guildBagQueryBag(const server::guildBagQueryBag&) {
    notBuiltYet("Handle.guildBagQueryBag");
}

void guildBagQueryLog(const server::guildBagQueryLog&) {
    notBuiltYet("Handle.guildBagQueryLog");
}

void guildBossFubenInfo(const server::guildBossFubenInfo&) {
    notBuiltYet("Handle.guildBossFubenInfo");
}

void guildBossQuery(const server::guildBossQuery&) {
    notBuiltYet("Handle.guildBossQuery");
}

void guildCall(const server::guildCall& message) {
    Summons::announce(message);
}

void guildCancelCall(const server::guildCancelCall&) {
    MainUI::instance().guildCancelCall();
}

void guildCreateSuccess(const server::guildCreateSuccess& message) {
    PlayerManager::setGuildLv(1);
    EventManager::Notify(events::S_CreateGuildSuccess, message.guildName);
    MainUI::instance().checkGuildBuf();
}

void guildInviteList(const server::guildInviteList&) {
    notBuiltYet("Handle.guildInviteList");
}

void guildList(const server::guildList&) {
    notBuiltYet("Handle.guildList");
}

void guildLvChange(const server::guildLvChange& message) {
    changeGuildLevel(message.guildLv);
}

void guildNoticeApply(const server::guildNoticeApply&) {
    notBuiltYet("Handle.guildNoticeApply");
}

void guildNoticeInvite(const server::guildNoticeInvite&) {
    notBuiltYet("Handle.guildNoticeInvite");
}

void guildNoticeJoin(const server::guildNoticeJoin&) {
    notBuiltYet("Handle.guildNoticeJoin");
}

void guildNoticeKick(const server::guildNoticeKick&) {
    EventManager::Notify(events::S_KickGuild);
    changeGuildLevel(0);
}

void guildNoticeQuit(const server::guildNoticeQuit&) {
    EventManager::Notify(events::S_ExitGuild);
    changeGuildLevel(0);
}

void guildOfficeChange(const server::guildOfficeChange& message) {
    Log::info("guildOfficeChange: {}", message.guildOffice);
    PlayerManager::setGuildOffice(static_cast<GuildOffice>(message.guildOffice));
}

void guildQueryInfo(const server::guildQueryInfo&) {
    notBuiltYet("Handle.guildQueryInfo");
}

void guildQueryMember(const server::guildQueryMember&) {
    notBuiltYet("Handle.guildQueryMember");
}

void guildRecommand(const server::guildRecommand& message) {
    if (Global::instance().isFirstGame) EventManager::Notify(events::S_GuildQuery, message.guildName);
}

void guildRedQuery(const server::guildRedQuery&) {
    notBuiltYet("Handle.guildRedQuery");
}

void guildRedSendNotice(const server::guildRedSendNotice&) {
    notBuiltYet("Handle.guildRedSendNotice");
}

void guildViewApply(const server::guildViewApply&) {
    notBuiltYet("Handle.guildViewApply");
}

void guildWineFubenInfo(const server::guildWineFubenInfo&) {
    notBuiltYet("Handle.guildWineFubenInfo");
}

void guildWineQuery(const server::guildWineQuery&) {
    notBuiltYet("Handle.guildWineQuery");
}

} // namespace jade::Handle
