// Top-up and spending events.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/RechargeFeedback/PayAward.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/RechargeFeedback/SuperBoss.h"
#include "module/RechargeFeedback/WealthGod.h"
#include "module/activity/ActivityMsg.h"
#include "module/activity/ActivityRank.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/misc/Tip.h"
#include "utils/CarpPrint.h"

#include <fmt/format.h>

namespace jade::Handle {
namespace {

/// The reply names its ranking, so that it reaches only the view of that ranking.
template <class Reply>
void passRanking(std::string_view kind, std::int64_t amount, const Reply& message) {
    // Works for any reply that has these five fields. The amount is a parameter because its field
    // is named differently in each: charge_num in one and consume_num in the other.
    EventManager::Notify(events::activityRankRefreshData, TopRankInfo{.kind = std::string(kind),
                                                                      .num = amount,
                                                                      .remainSec = message.remainSec,
                                                                      .list = message.list,
                                                                      .taken = message.taken,
                                                                      .selfRank = message.selfRank,
                                                                      .calculated = message.calculated});
}

/// A tier or ranking page's state goes to the events window, which shows itself to draw the page shown.
void keep(const std::string& id, MarketActInfo info) {
    // Does not ask whether the window is shown, unlike collectActActInfo, so state that arrives
    // while it is closed is passed on too. The id is the key of the page and must match the one
    // the window uses. Members that a caller leaves out of the braces keep the defaults of
    // MarketActInfo.
    RechargeFeedback::instance().store(id, std::move(info));
}

template <class List>
std::vector<std::int64_t> takenTiers(const List& list) {
    // Builds the vector from the range, converting each tier to 64 bits; an empty list gives an
    // empty vector.
    return {list.begin(), list.end()};
}

} // namespace

void chargeGiftActInfo(const server::chargeGiftActInfo& message) {
    // The text is formatted only when this module's log is open, so a closed log costs no more
    // than the test.
    if (CarpPrint::isOpenModuleLog("chargeGift"))
        CarpPrint::logModule("chargeGift",
                             fmt::format("充值特惠数据 dayIdx={} records={} calculated={}", message.dayIdx,
                                         message.list.size(), message.calculated));
    // The same tiers have two takers: listeners of updatePayAward get them with the day at once,
    // and the window then gets the full state. Both calls are needed.
    EventManager::Notify(events::updatePayAward, message.list, message.dayIdx);
    keep("chargeGift", {.remainSec = message.remainSec,
                        .tiers = message.list,
                        .calculated = message.calculated,
                        .dayIdx = message.dayIdx});
}

void chargeRankActInfo(const server::chargeRankActInfo& message) {
    // Ranking replies put their rows in board, while tier replies use tiers or list. The fields
    // must be named in the order in which MarketActInfo declares them, or the braces do not
    // compile.
    keep("chargeRank", {.num = message.charge_num,
                        .remainSec = message.remainSec,
                        .board = message.list,
                        .calculated = message.calculated,
                        .taken = message.taken,
                        .selfRank = message.selfRank});
}

void chargeRebateActInfo(const server::chargeRebateActInfo& message) {
    if (CarpPrint::isOpenModuleLog("chargeRebate"))
        CarpPrint::logModule("chargeRebate", fmt::format("充值有礼数据 num={} dayIdx={} tiers={}",
                                                         message.num, message.dayIdx, message.list.size()));
    // This reply has no calculated field to pass on, unlike chargeGift, so that member keeps its
    // default.
    keep("chargeRebate", {.num = message.num,
                          .remainSec = message.remainSec,
                          .tiers = message.list,
                          .dayIdx = message.dayIdx});
}

void chargeTopActInfo(const server::chargeTopActInfo& message) {
    // The kind is what tells this reply from consumeTop, since both go out under the same event.
    passRanking(TopRankInfo::chargeTop, message.charge_num, message);
}

void collectActActInfo(const server::collectActActInfo& message) {
    Log::info("collection race {}: {} collected, {} tiers, leader {}", message.actId, message.totalNum,
              message.list.size(), message.firstName);
    // Nothing is stored: if the window is not shown, the reply is logged and then dropped. The
    // race has its own view, so it does not go through keep.
    if (RechargeFeedback* window = RechargeFeedback::ifShown())
        window->updateHarvestRankView({.actId = message.actId,
                                       .totalNum = message.totalNum,
                                       .calculated = message.calculated,
                                       .remainSec = message.remainSec,
                                       .list = message.list,
                                       .firstName = message.firstName});
}

void consumeRankActInfo(const server::consumeRankActInfo& message) {
    // Has the same shape as chargeRank and digsRank; only the key and the source of the amount
    // differ.
    keep("consumeRank", {.num = message.consume_num,
                         .remainSec = message.remainSec,
                         .board = message.list,
                         .calculated = message.calculated,
                         .taken = message.taken,
                         .selfRank = message.selfRank});
}

void consumeTopActInfo(const server::consumeTopActInfo& message) {
    passRanking(TopRankInfo::consumeTop, message.consume_num, message);
}

void digsRankActInfo(const server::digsRankActInfo& message) {
    keep("digsRank", {.num = message.digsNum,
                      .remainSec = message.remainSec,
                      .board = message.list,
                      .calculated = message.calculated,
                      .taken = message.taken,
                      .selfRank = message.selfRank});
}

void digsTotalActInfo(const server::digsTotalActInfo& message) {
    // The two digging totals carry the same fields and differ only in their key, so a change to
    // one most likely belongs in the other as well.
    keep("totalDigs", {.num = message.digsNum,
                       .remainSec = message.remainSec,
                       .list = takenTiers(message.list),
                       .calculated = message.calculated});
}

void digsTotalTwoActInfo(const server::digsTotalTwoActInfo& message) {
    keep("totalDigsTwo", {.num = message.digsNum,
                          .remainSec = message.remainSec,
                          .list = takenTiers(message.list),
                          .calculated = message.calculated});
}

namespace {

/// Null while its page has not been visited.
WealthGod* wealthGod() {
    // Asks for a window that has been built, which need not be the one on screen. A caller gets
    // null both when there is no window and when the window has no such page, and has to test for
    // it.
    const RechargeFeedback* window = RechargeFeedback::ifBuilt();
    return window ? window->wealthGod() : nullptr;
}

} // namespace

void godWealthActInfo(const server::godWealthActInfo& message) {
    // A reply that finds no page is dropped, not kept for a later visit.
    if (WealthGod* page = wealthGod())
        page->onShow(message.charge_num, message.remainSec, message.list, message.takeRecord);
}

void godWealthTakeReward(const server::godWealthTakeReward& message) {
    // The amount won is already settled by the reply; the page is only told to start the roll with
    // it.
    if (WealthGod* page = wealthGod()) page->startRoll(message.getGold);
}

void marketActMgrOpenList(const server::marketActMgrOpenList& message) {
    RechargeFeedback& window = RechargeFeedback::instance();
    // Worked out once, because it decides both the branch below and the state of the button at the
    // end.
    const bool isAnyOpen = !message.list.empty();
    std::string ids;
    // Each event adds a space, its id, a colon and its flag, so an event "chargeGift" that is new
    // adds " chargeGift:1".
    for (const auto& event : message.list) ids += fmt::format(" {}:{}", event.actId, event.isNew);
    Log::info("open events:{}", ids);
    if (isAnyOpen) {
        const auto isNew = [](const auto& event) { return event.isNew == 1; };
        // One event whose flag is exactly 1 is enough. This notice is sent only when something is
        // open; an empty list sends none.
        EventManager::Notify(events::wonderfulShowNew, std::ranges::any_of(message.list, isNew));
        window.initUI(message);
    } else {
        // With no event open the player is told so and the window is hidden, without passing it
        // the empty list.
        Tip::show("精彩活动未开放");
        window.hide();
    }
    // Runs after either branch, so the button hears 1 when at least one event is open and 0 when
    // none is.
    EventManager::Notify(events::serverControlBtn, "wonderfulActivities", isAnyOpen ? 1 : 0);
}

void onlinegiftActInfo(const server::onlinegiftActInfo& message) {
    // Carries the time online in place of an amount, so num keeps its default here.
    keep("onlineGift",
         {.onlineSec = message.onlineSec, .remainSec = message.remainSec, .list = takenTiers(message.list)});
}

void resBaoShiActInfo(const server::resBaoShiActInfo& message) {
    // The keys of this and the next three handlers are abbreviations that do not follow the
    // message names: resBs, resHZ, resTJ and resYm. Their spelling and case count, as they are
    // compared with nothing here that would catch a slip.
    keep("resBs", {.num = message.baoshiNum,
                   .remainSec = message.remainSec,
                   .list = takenTiers(message.list),
                   .calculated = message.calculated});
}

void resHunZhuActInfo(const server::resHunZhuActInfo& message) {
    keep("resHZ", {.num = message.hunZhuNum,
                   .remainSec = message.remainSec,
                   .list = takenTiers(message.list),
                   .calculated = message.calculated});
}

void resTeJieActInfo(const server::resTeJieActInfo& message) {
    keep("resTJ", {.num = message.teJieNum,
                   .remainSec = message.remainSec,
                   .list = takenTiers(message.list),
                   .calculated = message.calculated});
}

void resYuMaoActInfo(const server::resYuMaoActInfo& message) {
    keep("resYm", {.num = message.yumaoNum,
                   .remainSec = message.remainSec,
                   .list = takenTiers(message.list),
                   .calculated = message.calculated});
}

void serverChargeActInfo(const server::serverChargeActInfo& message) {
    // Does not go through keep: the state is sent as an event, and this handler stores no copy for
    // a page opened later.
    EventManager::Notify(events::S_ServerChargeActInfo, ServerChargeState{.charge_num = message.charge_num,
                                                                          .remainSec = message.remainSec,
                                                                          .list = message.list});
}

void superBossQuery(const server::superBossQuery& message) {
    Log::info("super boss: day {}", message.day);
    // The day is announced before the redraw, so that a listener has it by the time the frame is
    // drawn again.
    EventManager::Notify(events::superBossQuery, message.day);
    RechargeFeedback::instance().redrawFrame();
}

void totalActiveActInfo(const server::totalActiveActInfo& message) {
    // Passes on no calculated flag, unlike totalCharge and totalConsume, so the default stands.
    keep("totalActive",
         {.num = message.active_num, .remainSec = message.remainSec, .list = takenTiers(message.list)});
}

void totalChargeActInfo(const server::totalChargeActInfo& message) {
    // Besides the usual tier state this passes on actIdx, which the digging and resource totals do
    // not have; totalConsume does the same.
    keep("totalCharge", {.num = message.charge_num,
                         .remainSec = message.remainSec,
                         .list = takenTiers(message.list),
                         .calculated = message.calculated,
                         .actIdx = message.actIdx});
}

void totalConsumeActInfo(const server::totalConsumeActInfo& message) {
    keep("totalConsume", {.num = message.consume_num,
                          .remainSec = message.remainSec,
                          .list = takenTiers(message.list),
                          .calculated = message.calculated,
                          .actIdx = message.actIdx});
}

} // namespace jade::Handle
