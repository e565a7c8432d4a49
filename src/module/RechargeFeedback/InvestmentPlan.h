#pragma once

#include "component/UIBase.h"
#include "manager/Event.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/activity/ActivityParts.h"
#include "utils/Countdown.h"

#include <optional>

namespace jade {

/// What the server says of the player's investment plan.
struct InvestState {
    std::int64_t remainDay = 0, remainSec = 0;
    std::int64_t hasTake = 0; ///< The days claimed.
    std::int64_t canTake = 0; ///< 0, with `hasTake` 0, until the plan is bought.
};

namespace events {
inline constexpr Event<InvestState> investReceptionMsg{"[InvestmentPlan]S_ReceptionMsg"};
} // namespace events

/// The events window's page of the investment plan: bought once with a top-up, it gives a bag a day.
class InvestmentPlan : public UIBase {
public:
    static constexpr auto uiPath = "UI/Prefab/RechargeFeedback/InvestmentPlan";
    static constexpr std::string_view pageName = "InvestmentPlan";
    static InvestmentPlan& create() { return build<InvestmentPlan>(); }

    /// The top-up that buys the plan, in yuan.
    static constexpr double price = 30;

    void onInit();
    void S_ReceptionMsg(const InvestState& state);
    void clearTimer();

private:
    bool isBought() const { return data_.canTake != 0 || data_.hasTake != 0; }
    void showTime(std::int64_t left);
    void showAward();
    void changeInvestAward();
    void changeBtnGray();
    void onInvestAward();

    RowPtr<InvestRow> cfg_;
    InvestState data_;
    Countdown countdown_;
    RewardStrip gridList_;
};

} // namespace jade
