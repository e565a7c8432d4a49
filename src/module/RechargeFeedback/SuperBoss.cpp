/*
 * Shows the super boss rule and the three prizes of the day that the server reports, refilled by
 * superBossQuery whenever its event arrives after onInit has registered it.
 */
#include "module/RechargeFeedback/SuperBoss.h"

#include "component/GridSlotData.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "wire/Msg.h"

namespace jade {

void SuperBoss::onInit() {
    find<Button>("charge").setClick(this, [] { Msg::superBossGo(); });
    EventManager::AddModuleListener(events::superBossQuery, {this, &SuperBoss::superBossQuery});
}

void SuperBoss::superBossQuery(std::int64_t day) {
    day_ = day;
    const auto rule = excel::marketAct::Mgr.find("superBoss");
    find<Text>("desc").setText(rule ? rule->rule_desc : "");
    // Emptied before the lookup, so a day without prizes shows an empty strip and not those of the
    // day before.
    awardGrids_.clear();
    awardInfo_ = excel::marketAct::superBoss.find(static_cast<int>(day));
    if (!awardInfo_) {
        Log::warning("the super boss has no prizes for day {}", day);
        return;
    }
    const std::vector<GridSlotData> items{
        {.id = awardInfo_->itemId1}, {.id = awardInfo_->itemId2}, {.id = awardInfo_->itemId3}};
    awardGrids_.fill(find<Node>("Award"), items);
}

} // namespace jade
