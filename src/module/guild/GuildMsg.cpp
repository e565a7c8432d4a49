/*
 * Carries the guild's traffic both ways between the client and the server. Requests, raised as
 * events or called directly, are handed to Msg and return without an answer. Replies come back as
 * events: their receivers store the data in a proxy first and then raise an event for the windows.
 * Most of those events carry no data, so the listeners read the proxy, and storing must stay ahead
 * of notifying. Joining, founding and leaving also change the guild fields of PlayerManager, by
 * which the facade picks the window to open.
 */
#include "module/guild/GuildMsg.h"

#include "engine/text/Markup.h"
#include "manager/EventManager.h"
#include "module/chat/BroadcastBinding.h"
#include "module/chat/ChatEvents.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildProxy.h"
#include "module/guild/guildActivity/GuildActivityProxy.h"
#include "module/guild/guildApply/GuildApplyPanel.h"
#include "module/guild/guildInfo/GuildInfoProxy.h"
#include "module/guild/guildInvite/GuildInviteProxy.h"
#include "module/guild/guildStore/GuildStoreProxy.h"
#include "module/mainUI/MainUI.h"
#include "module/misc/Tip.h"
#include "module/shop/ShopPanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade::GuildMsg {
namespace {

// Keys of the two notice icons of the main UI. One constant serves both lighting and putting out,
// so the two can't drift apart.
constexpr auto applicantIcon = "guildApply";
constexpr auto invitationIcon = "guildInvite";

void showNoticeIcon(std::string_view icon, bool state) {
    MainUI::instance().mainShowNoticeIcon(icon, state);
}

// The requests that others raise as events.

void C_GuildMemberQuery() {
    Msg::guildQueryMember();
}

void C_ApplyEnterGuild(const std::string& guildName) {
    Msg::guildApply(guildName);
}

void C_CreteGuild(const std::string& guildName) {
    // Nothing changes locally yet: the name, office and level are set in S_CreateGuildSuccess.
    Msg::guildCreate(guildName);
}

void C_GuildInviteListQuery() {
    Msg::guildInviteList();
}

void C_GuildInviteAgree(const std::string& guildName) {
    Msg::guildInviteAgree(guildName);
}

void C_GuildApplyListQuery() {
    Msg::guildViewApply();
}

void C_GuildAgreeEnter(const std::string& name) {
    // Unlike C_RemoveGuild, this raises no event, so the applicant's row is not touched here.
    Msg::guildAgree(name);
}

void C_GuildRepulseEnter(const std::string& name) {
    Msg::guildDeny(name);
}

void C_AppointOffice(const std::string& name, GuildOffice office) {
    // The office travels as its number, so the values of GuildOffice are part of the protocol and
    // can't be renumbered on the client alone.
    Msg::guildAppoint(name, static_cast<int>(office));
}

/// The member's row goes at once, without waiting for the server.
void C_RemoveGuild(const std::string& name, const std::string& id) {
    // The server is given the member's name, the list his role id. Both are strings, so swapping
    // them would still compile.
    Msg::guildKick(name);
    EventManager::Notify(events::removeMemberItem, id);
}

void C_GuildRobRedBag() {
    Msg::guildRedRecv();
}

void C_GuildGoToBoss() {
    Msg::guildBossGo();
}

// The receivers.

void S_SelfGuildQuery(const server::guildQueryInfo& record) {
    GuildProxy::setSelfGuildData(record);
    EventManager::Notify(events::updateGuildInfo);
}

void S_AllGuildQuery(const std::vector<server::GuildListRecord>& list) {
    GuildProxy::setAllGuildData(list);
    EventManager::Notify(events::updateGuildList);
}

void S_GuildMemberQuery(const server::guildQueryMember& reply) {
    GuildProxy::setGuildMemberData(reply.list, reply.setVipAutoIn);
    EventManager::Notify(events::updateGuideMemberList);
    // Sends the list as the proxy holds it, not reply.list, because this event promises the order
    // of the guild window. It therefore has to follow setGuildMemberData.
    EventManager::Notify(events::getGuildMember, GuildProxy::getGuildMembers());
}

void S_GuildApplyQuery(const server::guildViewApply& reply) {
    // Only the first reply can light the icon. If it is empty and the second brings three
    // applicants, the icon stays as it was, because the flag is already down; from then on
    // S_GuildNoticeApply lights it.
    if (GuildProxy::getFirstApplyList() && !reply.list.empty()) showNoticeIcon(applicantIcon, true);
    GuildProxy::setFirstApplyList(false);
    GuildProxy::setWaitAgreeApplyData(reply.list);
    EventManager::Notify(events::updateAgreeApplyList);
    // The list has arrived, which settles the mark that S_GuildNoticeApply set.
    GuildProxy::setIsReqApplyList(false);
}

void S_GuildNoticeApply() {
    // Does not ask for the list, but only marks that a new one is wanted.
    GuildProxy::setIsReqApplyList(true);
    showNoticeIcon(applicantIcon, true);
}

// A receiver in spite of its prefix, as is C_NoticeJoinGuide. The guild's name tells the listeners
// which application was taken.
void C_ApplySucceed(const std::string& guildName) {
    EventManager::Notify(events::updateGuildApplyState, guildName);
}

/// The application window, if it was built, gives way to the guild window.
void leaveApplication() {
    // Read before the event, because closeApplyPanel lowers this flag. If the application window
    // was not up, the guild window is not forced on the player. Callers set the player's guild
    // first, since openGuild chooses its window by membership.
    const bool wasBuilt = GuildProxy::isShowApplyPanel();
    EventManager::Notify(events::closeApplyPanel);
    if (wasBuilt) EventManager::Notify(events::openGuild);
}

void S_CreateGuildSuccess(const std::string& guildName) {
    PlayerManager::setGuildName(guildName);
    // The founder leads the new guild, which starts at level 1.
    PlayerManager::setGuildOffice(GuildOffice::Leader);
    PlayerManager::setGuildLv(1);
    leaveApplication();
    // closeApplyPanel leaves the window alone while its flag is off, so it is destroyed here in
    // either case.
    GuildApplyPanel::destroy();
}

void C_NoticeJoinGuide(const std::string& guildName) {
    PlayerManager::setGuildName(guildName);
    PlayerManager::setGuildOffice(GuildOffice::Member);
    // Once the player is in a guild the open invitations are moot: the icon goes out and their
    // window closes, before the guild window may open.
    showNoticeIcon(invitationIcon, false);
    EventManager::Notify(events::closeGuildInvite);
    leaveApplication();
}

// Serves both leaving and being expelled, as load binds the two events to it. If the guild window
// is not open, closeGuildPanel does nothing.
void S_ExitGuild() {
    PlayerManager::setGuildName("");
    EventManager::Notify(events::closeGuildPanel);
}

void S_GuildInviteListData(const server::guildInviteList& reply) {
    // Tested before setInviteDatas, so the answer is about the state before this reply.
    if (GuildInviteProxy::getIsFirstInviteData() && !reply.inviteList.empty())
        showNoticeIcon(invitationIcon, true);
    GuildInviteProxy::setInviteDatas(reply.inviteList);
    EventManager::Notify(events::updateGuildInvite);
}

void S_GuildInviteNotice() {
    // Only lights the icon; the invitations themselves come with C_GuildInviteListQuery.
    showNoticeIcon(invitationIcon, true);
}

void S_GuildStoreQuery(const server::guildBagQueryBag& reply) {
    GuildStoreProxy::setGuildStoreData(reply.guildDonate, reply.list, reply.clearPos);
    EventManager::Notify(events::updateGuildStore);
}

void S_GuildStoreRecordQuery(const server::guildBagQueryLog& reply) {
    GuildStoreProxy::setRecordData(reply);
    EventManager::Notify(events::updateRecordData);
}

void S_GuildRedBagQuery(const server::guildRedQuery& reply) {
    GuildInfoProxy::setRedBagData(reply.recvLeft, reply.sendLeft, reply.list);
    EventManager::Notify(events::updateRedBagData);
}

/// A broadcast in the guild's channel, whose link snatches a share. The sender's name is drawn as typed.
void S_GuildSendRedBagNotice(const server::guildRedSendNotice& notice) {
    // The name goes out twice: here beside the id, as data that belongs to the message, and below
    // through literal(), as part of the text.
    const Literal sender = Literal::table({{"id", notice.id}, {"name", notice.name}});
    EventManager::Notify(events::S_ReceiveBroadcastMsg, std::string("guildRed"),
                         broadcastArguments({literal(notice.name), std::to_string(notice.price)}),
                         Literal::list({sender, Literal::table({})}));
}

void S_GuildBossQuery(const server::guildBossQuery& reply) {
    GuildActivityProxy::setGuildBossData(reply.monsterId, reply.btnState);
    EventManager::Notify(events::updateBossData);
}

void S_GuildFireQuery(const server::guildWineQuery& reply) {
    // Raises no event, unlike the receivers around it: the totals wait in the proxy until someone
    // reads them.
    GuildActivityProxy::setGuildFireTotal(reply.cntLeft, reply.cntAll);
}

void S_UpdateBossMiniView(const server::guildBossFubenInfo& info) {
    // The kill arrives as a number, and only 1 counts as killed.
    GuildActivityProxy::setBossMiniViewData(info.hasKill == 1, info.secLeft);
    EventManager::Notify(events::updateGuildBossMini);
}

void S_UpdateFireMiniView(const server::guildWineFubenInfo& info) {
    GuildActivityProxy::setFireMiniViewData(info.exp, info.wineLeft, info.wineCap, info.secLeft);
    EventManager::Notify(events::updateGuildFireMini);
}

} // namespace

// Binds each event to the function of the same name, with one exception, S_KickGuild. The
// parameters of a function have to fit the types its event declares. The functions below this one
// are not bound here: they are called directly, or, for the two warehouse requests, bound by
// GuildController::load.
void load() {
    EventManager::AddListener(events::C_GuildMemberQuery, &GuildMsg::C_GuildMemberQuery);
    EventManager::AddListener(events::S_SelfGuildQuery, &GuildMsg::S_SelfGuildQuery);
    EventManager::AddListener(events::S_AllGuildQuery, &GuildMsg::S_AllGuildQuery);
    EventManager::AddListener(events::C_ApplyEnterGuild, &GuildMsg::C_ApplyEnterGuild);
    EventManager::AddListener(events::C_CreteGuild, &GuildMsg::C_CreteGuild);
    EventManager::AddListener(events::S_CreateGuildSuccess, &GuildMsg::S_CreateGuildSuccess);
    EventManager::AddListener(events::S_GuildMemberQuery, &GuildMsg::S_GuildMemberQuery);
    EventManager::AddListener(events::S_GuildApplyQuery, &GuildMsg::S_GuildApplyQuery);
    EventManager::AddListener(events::S_GuildNoticeApply, &GuildMsg::S_GuildNoticeApply);
    EventManager::AddListener(events::C_GuildAgreeEnter, &GuildMsg::C_GuildAgreeEnter);
    EventManager::AddListener(events::C_GuildRepulseEnter, &GuildMsg::C_GuildRepulseEnter);
    EventManager::AddListener(events::C_NoticeJoinGuide, &GuildMsg::C_NoticeJoinGuide);
    EventManager::AddListener(events::C_AppointOffice, &GuildMsg::C_AppointOffice);
    EventManager::AddListener(events::C_RemoveGuild, &GuildMsg::C_RemoveGuild);
    EventManager::AddListener(events::S_ExitGuild, &GuildMsg::S_ExitGuild);
    EventManager::AddListener(events::S_KickGuild, &GuildMsg::S_ExitGuild);
    EventManager::AddListener(events::C_ApplySucceed, &GuildMsg::C_ApplySucceed);
    EventManager::AddListener(events::S_GuildStoreQuery, &GuildMsg::S_GuildStoreQuery);
    EventManager::AddListener(events::S_GuildStoreRecordQuery, &GuildMsg::S_GuildStoreRecordQuery);
    EventManager::AddListener(events::S_GuildRedBagQuery, &GuildMsg::S_GuildRedBagQuery);
    EventManager::AddListener(events::S_GuildSendRedBagNotice, &GuildMsg::S_GuildSendRedBagNotice);
    EventManager::AddListener(events::C_GuildRobRedBag, &GuildMsg::C_GuildRobRedBag);
    EventManager::AddListener(events::S_GuildBossQuery, &GuildMsg::S_GuildBossQuery);
    EventManager::AddListener(events::S_GuildFireQuery, &GuildMsg::S_GuildFireQuery);
    EventManager::AddListener(events::S_UpdateBossMiniView, &GuildMsg::S_UpdateBossMiniView);
    EventManager::AddListener(events::S_UpdateFireMiniView, &GuildMsg::S_UpdateFireMiniView);
    EventManager::AddListener(events::C_GuildApplyListQuery, &GuildMsg::C_GuildApplyListQuery);
    EventManager::AddListener(events::C_GuildInviteListQuery, &GuildMsg::C_GuildInviteListQuery);
    EventManager::AddListener(events::S_GuildInviteListData, &GuildMsg::S_GuildInviteListData);
    EventManager::AddListener(events::C_GuildInviteAgree, &GuildMsg::C_GuildInviteAgree);
    EventManager::AddListener(events::S_GuildInviteNotice, &GuildMsg::S_GuildInviteNotice);
    EventManager::AddListener(events::C_GuildGoToBoss, &GuildMsg::C_GuildGoToBoss);
}

void C_SelfGuildQuery() {
    // The answer comes back through S_SelfGuildQuery, which stores it and has the windows update.
    Msg::guildQueryInfo();
}

void C_AllGuildQuery() {
    Msg::guildList();
}

void C_GuildInviteAllRepulse() {
    // Refuses all invitations with one message. The local list and the icon stay as they are.
    Msg::guildInviteDeny();
}

void C_GuildAgreeAll() {
    Msg::guildAgreeAll();
}

void C_DonateMoney(std::int64_t money) {
    Msg::guildDonate(money);
}

void C_ExitGuild() {
    // Only asks. The player's guild name is cleared and the window closed in S_ExitGuild.
    Msg::guildQuit();
}

void C_EditorInfo(const std::string& info) {
    Msg::guildEdit(info);
}

void C_GuildStoreQuery() {
    Msg::guildBagQueryBag();
}

void C_GuildDonateItem(const std::string& gridId) {
    // The key of a stack in the player's own bag, while C_GuildSwopItem takes one of the guild's
    // warehouse. Both are plain strings, so the compiler can't tell them apart.
    Msg::guildBagDonate(gridId);
}

void C_GuildSwopItem(const std::string& gridId) {
    Msg::guildBagBuy(gridId);
}

void C_GuildStoreRecordQuery() {
    Msg::guildBagQueryLog();
}

void C_GuildRedBagQuery() {
    Msg::guildRedQuery();
}

void C_GuildSendRedBag(std::int64_t price, std::int64_t cnt) {
    // Both arguments have the same type: the price goes first, the count second.
    Msg::guildRedSend(price, cnt);
}

void C_GuildBossQuery() {
    Msg::guildBossQuery();
}

void C_GuildFireQuery() {
    // S_GuildFireQuery stores the answer without an event, so a caller is not told when it is
    // there.
    Msg::guildWineQuery();
}

void C_GuildAddFire() {
    Msg::guildWineFire();
}

void C_GuildGoToFire() {
    Msg::guildWineGo();
}

void C_GuildGoToCompound() {
    Msg::guildWineFlyToGen();
}

void useCallItem() {
    const std::string token = Define::teamCallIguild();
    // Either of the two items will do. The shop opens, for the first of them, only if the bag
    // holds neither. This comes before the test of rank, so an ordinary member without the item
    // sees the shop and not the tip.
    if (BagManager::getPropExistTotal(token) == 0 &&
        BagManager::getPropExistTotal(Define::teamCallIguildH()) == 0)
        return ShopPanel::compelOpen(token);
    if (!PlayerManager::isGuildLeader()) return Tip::show("只有会长、副会长可以发起集合！");
    // Nothing is taken from the bag here; the client only sends the call.
    Msg::guildCall(0);
}

} // namespace jade::GuildMsg
