// Logging in and staying in.

#include "Handle.h"

#include "Global.h"
#include "loading/LoadingPanel.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/activity/ActivityModel.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/guild/GuildEvents.h"
#include "module/login/CreateNewRolePanel.h"
#include "module/login/SelectRolePanel.h"
#include "module/login/ServerListPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/misc/MsgPanel.h"
#include "module/misc/Tip.h"
#include "module/offline/OfflinePanel.h"
#include "module/recharge/ChargeModel.h"
#include "module/relive/RelivePanel.h"
#include "module/rolePanel/Rebirth/RebirthModel.h"
#include "module/shop/ShopModel.h"
#include "module/team/TeamModel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

#include <charconv>

namespace jade::Handle {
namespace {

// Inclusive: a role at exactly level 60 already asks for its offline gains.
constexpr int offlineGainsLevel = 60;
constexpr int firstGiftBag = 1;
// Buttons of the activity bar.
constexpr auto firstChargeButton = "firstCharge";
constexpr auto expRefiningButton = "expRefining";

/// A role's id begins with the Unix time of its creation, in eight hexadecimal digits.
std::optional<std::int64_t> getCreateTime(std::string_view roleId) {
    // An id shorter than eight characters gives fewer digits and no exception, since the start
    // position is 0. An id of "5f5e1000" followed by more text yields 0x5f5e1000, which is
    // 1600000000 seconds.
    const std::string_view digits = roleId.substr(0, 8);
    // Eight hexadecimal digits fill 32 bits exactly, so an unsigned type holds even ffffffff; the
    // return widens it to 64 bits.
    std::uint32_t seconds = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), seconds, 16);
    // from_chars stops at the first character that is not a digit and reports no error if it has
    // read some before. Comparing the end rejects such ids: "5f5e10zz" would otherwise pass as
    // 0x5f5e10. An empty id fails through the error code.
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    return seconds;
}

/// A lost connection leads to the login window without a logout, so the last role may still be here.
void forgetAnotherRole(const std::string& roleId) {
    // With no role stored, value_or falls back to the new id, so the two are equal and nothing is
    // cleared. The same role coming back after a lost connection also keeps its data; just a
    // different id goes on to the clearing below.
    if (PlayerManager::getRoleId().value_or(roleId) == roleId) return;
    Global::instance().exitScene();
    SdkManager::cleanUpPlayerData();
    EventManager::Notify(events::gameClearData);
}

// Each check comes after the values it may depend on, because it takes no arguments:
// followMergeState after the merge day, checkGuildBuf after the guild level and office. The office
// stored here also decides what announceLogin asks for.
void fillRecord(const server::pfLogin& reply) {
    PlayerManager::setPlayer(reply);
    PlayerManager::setServerDay(reply.serverDay);
    PlayerManager::setGuildLv(reply.guildLv);
    PlayerManager::setGuildOffice(static_cast<GuildOffice>(reply.guildOffice));
    ActivityModel::setMergeDay(reply.mergeDay);
    NewServerActivityPanel::followMergeState();
    MainUI::instance().checkGuildBuf();
}

// Sets up the feature models from the reply, then sends three requests whose answers arrive later
// as messages of their own.
void startFeatures(const server::pfLogin& reply) {
    TeamModel::setTeamManual(reply.teamManual);
    RebirthModel::setYehuo(reply.lunhui);
    ShopModel::setShopBanItemId(reply.shopBanItemId);
    ChargeModel::setCrossDay(reply.serverDay);
    Msg::serveractGiftBagLeft(firstGiftBag);
    Msg::monthCardQuery();
    Msg::soulstoneInfo();
}

void fillTopUp(const server::pfLogin& reply) {
    ChargeModel::setFirstCharge(reply.firstChargeTaken);
    ChargeModel::setChargeCnt(reply.chargeCnt);
    ChargeModel::setVipLv(reply.vipLv);
    ChargeModel::setExpRefineStat(reply.expRefineStat);
    FirstChargePanel::pfLogin(reply.firstChargeTaken);

    // Once the first top-up's gift is taken, its button stands for the daily ones.
    const bool hasGiftLeft = reply.firstChargeTaken <= 1 && reply.dailyChargeAllTaken == 0;
    // The button shows when firstChargeTaken is 0 or 1 and the daily gifts are not all taken. With
    // 0 and 0 it keeps its image, with 1 and 0 it appears with the changed image, and with 2 or
    // with dailyChargeAllTaken at 1 it is switched off.
    EventManager::Notify(events::serverControlBtn, firstChargeButton, hasGiftLeft ? 1 : 0);
    if (hasGiftLeft && reply.firstChargeTaken == 1) EventManager::Notify(events::changeChargeImage);
}

void showVip(const server::pfLogin& reply) {
    MainUI& hud = MainUI::instance();
    hud.isVipExp(reply.vipExp);
    ChargeModel::setIsVipExp(reply.vipExp);
    // The image follows vipLv just when vipExp is 0; otherwise it is left to what isVipExp has
    // drawn. isChangeVipLv gets the level in both cases.
    if (reply.vipExp == 0) hud.changeVipLvImage(reply.vipLv);
    hud.isChangeVipLv(reply.vipLv);
}

void announceLogin(const server::pfLogin& reply) {
    EventManager::Notify(events::S_RingElite, reply.eliteRing);
    EventManager::Notify(events::btnActivityUpdate);
    // Below the opening level the button is not touched at all. From that level on, the reply's
    // state value itself switches it.
    if (reply.lv >= Define::expRefineOpenLv())
        EventManager::Notify(events::serverControlBtn, expRefiningButton, reply.expRefineStat);
    EventManager::Notify(events::updateExp, reply.exp);
    EventManager::Notify(events::btnUpdate);
    EventManager::Notify(events::loginYm);
    // A player without a guild asks for invitations and a leader asks for applications; other
    // members ask for nothing. isGuildLeader reads the store, so fillRecord must have run.
    if (reply.guildLv == 0)
        EventManager::Notify(events::C_GuildInviteListQuery);
    else if (PlayerManager::isGuildLeader())
        EventManager::Notify(events::C_GuildApplyListQuery);
}

} // namespace

// The order matters: later steps read what earlier ones set.
void pfLogin(const server::pfLogin& message) {
    // Comes before fillRecord, which writes the new role into the store. Later on, the old id
    // would be gone and the clearing would hit the new role's data.
    forgetAnotherRole(message.id);
    ServerListPanel::instance().hide();
    ServerListPanel::instance().saveLastLogin();
    Global& global = Global::instance();
    global.msgRequest = false;
    global.playerName = message.name;
    LoadingPanel::show("请求进入场景");

    fillRecord(message);
    // A role that comes from creation resumes after a lost connection as one picked from the list does.
    if (CreateNewRolePanel::ifShown())
        SelectRolePanel::instance().pickCreated(
            {.name = message.name, .sex = message.sex, .job = message.job, .lv = message.lv});
    // Hidden only now, because the check above uses the panel's being on show to tell a created
    // role from a picked one.
    CreateNewRolePanel::hideIfShown();
    SelectRolePanel::hideIfShown();
    startFeatures(message);
    fillTopUp(message);
    showVip(message);
    // Set after fillRecord has stored the player and before updateRole, which takes no arguments.
    // It stays empty when the id does not begin with readable digits.
    PlayerManager::editPlayer().createTime = getCreateTime(message.id);
    SdkManager::updateRole();
    if (message.lv >= offlineGainsLevel && global.isFirstGame) {
        // The mark is set before the request goes out, so it is in place when the answer arrives.
        OfflinePanel::markAsLoginQuery();
        Msg::offlineQuery();
    }
    RelivePanel::updateCount(message.relive);
    announceLogin(message);
}

// A new day began while the player was online. The day numbers are stored first, since the redraws
// and events below carry no day and their receivers must find the new one.
void pfCrossDay(const server::pfCrossDay& message) {
    ChargeModel::setCrossDay(message.serverDay);
    PlayerManager::setServerDay(message.serverDay);
    ActivityModel::setMergeDay(message.mergeDay);
    BagManager::setNewDayBagGroupNum();
    NewServerActivityPanel::redrawIfShown();
    RechargeFeedback::reloadIfShown();
    // The opening day itself still counts: with a last day of 7, day 7 leaves the button alone and
    // day 8 switches it off and clears the stored state.
    if (Define::expRefineOpenDay() < message.serverDay) {
        EventManager::Notify(events::serverControlBtn, expRefiningButton, 0);
        ChargeModel::setExpRefineStat(0);
    }
    EventManager::Notify(events::checkOpenSystem);
    EventManager::Notify(events::btnActivityUpdate);
    EventManager::Notify(events::btnUpdate);
    // This can switch the button on but never off; with another value it stays as it was.
    if (message.dailyChargeAllTaken == 0)
        EventManager::Notify(events::serverControlBtn, firstChargeButton, 1);
    EventManager::Notify(events::newServerShowNew);
    EventManager::Notify(events::checkSystemOpenNotice);
    RechargeFeedback::clearData();
    Msg::marketActMgrOpenList();
}

void confirmReq(const server::confirmReq& message) {
    PlayerManager::serverShowMsg(message.str);
}

void pfDisconnect(const server::pfDisconnect&) {
    Global::instance().showReconnectMsg();
}

void pfDuplicate(const server::pfDuplicate&) {
    MsgPanel::instance().showVeiw("当前账号在其他客户端登陆！");
    // Raised after it is shown, so that the notice stands above the other layers.
    MsgPanel::instance().raiseAboveLayers();
}

void pfErr(const server::pfErr& message) {
    Tip::show(message.err);
}

void pfGetName(const server::pfGetName& message) {
    CreateNewRolePanel::instance().setPlayerName(message.name);
}

void pfReg(const server::pfReg& message) {
    ServerListPanel::instance().pfReg(message);
}

} // namespace jade::Handle
