// Activities of a new or a merged server.

#include "Handle.h"

#include "manager/EventManager.h"
#include "module/activity/ActivityMsg.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/noticeWindow/windows/TaskHint.h"

namespace jade::Handle {
namespace {

// Reshapes the activity answers into the client's own structs and sends them one of two ways: as
// events, or straight to NewServerActivityPanel, where they are dropped if it is not shown. Each
// ranking has two messages: an Info with reward tiers and remaining seconds, which goes through
// this template and out as an event, and a List with the ranked players, which goes through
// passRankList. The template keeps the order of the entries, and an empty list gives an empty
// result.
template <class Entries>
std::vector<TierEntry> tiersOf(const Entries& list) {
    std::vector<TierEntry> tiers;
    // The final size is known, so the loop does not have to reallocate.
    tiers.reserve(list.size());
    for (const auto& entry : list) {
        TierEntry& tier = tiers.emplace_back(TierEntry{.index = entry.index, .taken = entry.taken});
        // Decided at compile time for each message type: entries with a leftNum hand it over,
        // those without still compile and leave the tier's own default.
        if constexpr (requires { entry.leftNum; }) tier.leftNum = entry.leftNum;
    }
    return tiers;
}

// The callers fix the tab numbers: 3 for level, 4 for wings, 5 for diamonds and 6 for soul balls.
// If the panel's numbering changes, those four calls have to follow.
void passRankList(const std::vector<ServerActRankEntry>& list, int tab) {
    if (NewServerActivityPanel* window = NewServerActivityPanel::ifShown()) window->updateRankById(list, tab);
}

} // namespace

void cjlcQuery(const server::cjlcQuery& message) {
    // Nothing is stored here, so an answer that arrives while the window is closed has no effect.
    if (NewServerActivityPanel* window = NewServerActivityPanel::ifShown())
        window->updateCzlcView(message.hasBuy, message.hasGet, message.canBuyCnt);
}

void serveractBossKillInfo(const server::serveractBossKillInfo& message) {
    EventManager::Notify(events::S_BossKillInfo, BossKillState{.index = message.index,
                                                               .takeFlag = message.takeFlag,
                                                               .list = message.list,
                                                               .remainSec = message.remainSec,
                                                               .page = message.page});
}

void serveractCreateGuildInfo(const server::serveractCreateGuildInfo& message) {
    if (NewServerActivityPanel* window = NewServerActivityPanel::ifShown()) {
        // Built only once the window is known to be shown. An empty list still reaches
        // updateEstablish, along with the remaining time.
        std::vector<GuildGoalState> goals;
        for (const auto& goal : message.list)
            goals.push_back({.index = goal.index, .leftNum = goal.leftNum, .taken = goal.taken});
        window->updateEstablish(goals, message.remainSec);
    }
}

void serveractDiamondRankInfo(const server::serveractDiamondRankInfo& message) {
    EventManager::Notify(events::S_DiamondRankInfo, tiersOf(message.list), message.remainSec);
}

void serveractDiamondRankList(const server::serveractDiamondRankList& message) {
    passRankList(message.rankInfo, 5);
}

void serveractGiftBagInfo(const server::serveractGiftBagInfo& message) {
    EventManager::Notify(events::S_GiftBagInfo, tiersOf(message.list), message.remainSec);
}

void serveractGiftBagLeft(const server::serveractGiftBagLeft& message) {
    // Goes to the task hint and not to the activity window. Only a canBuy of 1 counts as yes.
    TaskHint::instance().serveractGiftBagLeft(message.index, message.canBuy == 1);
}

void serveractLevelRankInfo(const server::serveractLevelRankInfo& message) {
    EventManager::Notify(events::S_LevelRankInfo, tiersOf(message.list), message.remainSec);
}

void serveractLevelRankList(const server::serveractLevelRankList& message) {
    passRankList(message.rankInfo, 3);
}

void serveractShobakInfo(const server::serveractShobakInfo& message) {
    EventManager::Notify(events::S_ShobakInfo, message.remainSec);
}

void serveractSoulBallRankInfo(const server::serveractSoulBallRankInfo& message) {
    EventManager::Notify(events::S_SoulBallRankInfo, tiersOf(message.list), message.remainSec);
}

void serveractSoulBallRankList(const server::serveractSoulBallRankList& message) {
    passRankList(message.rankInfo, 6);
}

void serveractWingRankInfo(const server::serveractWingRankInfo& message) {
    // The wing id comes ahead of the tiers, unlike in the other tier events, so listeners here
    // need a different argument list.
    EventManager::Notify(events::S_WingRankInfo, message.wingId, tiersOf(message.list), message.remainSec);
}

void serveractWingRankList(const server::serveractWingRankList& message) {
    passRankList(message.rankInfo, 4);
}

} // namespace jade::Handle
