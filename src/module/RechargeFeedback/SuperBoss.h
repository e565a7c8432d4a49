#pragma once

#include "component/UIBase.h"
#include "manager/Event.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/recharge/TopUpParts.h"

namespace jade {

namespace events {
/// The day of the super boss's event.
inline constexpr Event<std::int64_t> superBossQuery{"[SuperBoss]superBossQuery"};
} // namespace events

/// The events window's page of the super boss: the prizes of the event's day, and a way to the boss.
class SuperBoss : public UIBase {
public:
    static constexpr auto uiPath = "UI/Prefab/RechargeFeedback/SuperBoos";
    static constexpr std::string_view pageName = "SuperBoss";
    static SuperBoss& create() { return build<SuperBoss>(); }

    void onInit();
    void superBossQuery(std::int64_t day);

private:
    std::int64_t day_ = 0;
    RowPtr<SuperBossRow> awardInfo_;
    /// On the gilded ground, which goes back to the pool with them.
    GiftSlots awardGrids_;
};

} // namespace jade
