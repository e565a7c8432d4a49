// Top-up and spending events.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/activity/ActivityMsg.h"
#include "module/activity/ActivityRank.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/misc/Tip.h"

namespace jade::Handle {
namespace {

/// The reply names its ranking, so that it reaches only the view of that ranking.
template <class Reply>
void passRanking(std::string_view kind, std::int64_t amount, const Reply& message) {
    EventManager::Notify(events::activityRankRefreshData, TopRankInfo{.kind = std::string(kind),
                                                                      .num = amount,
                                                                      .remainSec = message.remainSec,
                                                                      .list = message.list,
                                                                      .taken = message.taken,
                                                                      .selfRank = message.selfRank,
                                                                      .calculated = message.calculated});
}

} // namespace

void chargeGiftActInfo(const server::chargeGiftActInfo&) {
    notBuiltYet("Handle.chargeGiftActInfo");
}

void chargeRankActInfo(const server::chargeRankActInfo&) {
    notBuiltYet("Handle.chargeRankActInfo");
}

void chargeRebateActInfo(const server::chargeRebateActInfo&) {
    notBuiltYet("Handle.chargeRebateActInfo");
}

void chargeTopActInfo(const server::chargeTopActInfo& message) {
    passRanking(TopRankInfo::chargeTop, message.charge_num, message);
}

void collectActActInfo(const server::collectActActInfo&) {
    notBuiltYet("Handle.collectActActInfo");
}

void consumeRankActInfo(const server::consumeRankActInfo&) {
    notBuiltYet("Handle.consumeRankActInfo");
}

void consumeTopActInfo(const server::consumeTopActInfo& message) {
    passRanking(TopRankInfo::consumeTop, message.consume_num, message);
}

void digsRankActInfo(const server::digsRankActInfo&) {
    notBuiltYet("Handle.digsRankActInfo");
}

void digsTotalActInfo(const server::digsTotalActInfo&) {
    notBuiltYet("Handle.digsTotalActInfo");
}

void digsTotalTwoActInfo(const server::digsTotalTwoActInfo&) {
    notBuiltYet("Handle.digsTotalTwoActInfo");
}

void godWealthActInfo(const server::godWealthActInfo&) {
    notBuiltYet("Handle.godWealthActInfo");
}

void godWealthTakeReward(const server::godWealthTakeReward&) {
    notBuiltYet("Handle.godWealthTakeReward");
}

void marketActMgrOpenList(const server::marketActMgrOpenList& message) {
    RechargeFeedback& window = RechargeFeedback::instance();
    const bool isAnyOpen = !message.list.empty();
    if (isAnyOpen) {
        const auto isNew = [](const auto& event) { return event.isNew == 1; };
        EventManager::Notify(events::wonderfulShowNew, std::ranges::any_of(message.list, isNew));
        window.initUI(message);
    } else {
        Tip::show("精彩活动未开放");
        window.hide();
    }
    EventManager::Notify(events::serverControlBtn, "wonderfulActivities", isAnyOpen ? 1 : 0);
}

void onlinegiftActInfo(const server::onlinegiftActInfo&) {
    notBuiltYet("Handle.onlinegiftActInfo");
}

void resBaoShiActInfo(const server::resBaoShiActInfo&) {
    notBuiltYet("Handle.resBaoShiActInfo");
}

void resHunZhuActInfo(const server::resHunZhuActInfo&) {
    notBuiltYet("Handle.resHunZhuActInfo");
}

void resTeJieActInfo(const server::resTeJieActInfo&) {
    notBuiltYet("Handle.resTeJieActInfo");
}

void resYuMaoActInfo(const server::resYuMaoActInfo&) {
    notBuiltYet("Handle.resYuMaoActInfo");
}

void serverChargeActInfo(const server::serverChargeActInfo& message) {
    EventManager::Notify(events::S_ServerChargeActInfo, ServerChargeState{.charge_num = message.charge_num,
                                                                          .remainSec = message.remainSec,
                                                                          .list = message.list});
}

void superBossQuery(const server::superBossQuery&) {
    notBuiltYet("Handle.superBossQuery");
}

void totalActiveActInfo(const server::totalActiveActInfo&) {
    notBuiltYet("Handle.totalActiveActInfo");
}

void totalChargeActInfo(const server::totalChargeActInfo&) {
    notBuiltYet("Handle.totalChargeActInfo");
}

void totalConsumeActInfo(const server::totalConsumeActInfo&) {
    notBuiltYet("Handle.totalConsumeActInfo");
}

} // namespace jade::Handle
