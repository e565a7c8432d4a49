// Guilds.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/chat/Summons.h"
#include "module/mainUI/MainUI.h"
#include "store/PlayerManager.h"

namespace jade::Handle {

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

void guildCreateSuccess(const server::guildCreateSuccess&) {
    notBuiltYet("Handle.guildCreateSuccess");
}

void guildInviteList(const server::guildInviteList&) {
    notBuiltYet("Handle.guildInviteList");
}

void guildList(const server::guildList&) {
    notBuiltYet("Handle.guildList");
}

void guildLvChange(const server::guildLvChange&) {
    notBuiltYet("Handle.guildLvChange");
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
    notBuiltYet("Handle.guildNoticeKick");
}

void guildNoticeQuit(const server::guildNoticeQuit&) {
    notBuiltYet("Handle.guildNoticeQuit");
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

void guildRecommand(const server::guildRecommand&) {
    notBuiltYet("Handle.guildRecommand");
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
