#pragma once

#include "component/UIBase.h"
#include "manager/Event.h"
#include "module/activity/ActivityParts.h"
#include "wire/Records.h"

#include <vector>

namespace jade {

class RechargeFeedback;

namespace events {
/// The daily top-up gift's records and the day of the event.
inline constexpr Event<std::vector<server::ChargeTier>, std::int64_t> updatePayAward{
    "[PayAward]updatePayAward"};
} // namespace events

/// The events window's page of the daily top-up gift: a top-up of the set amount earns the day's gift bag.
class PayAward : public UIBase {
public:
    static constexpr auto uiPath = "UI/Prefab/RechargeFeedback/PayAward";
    static constexpr std::string_view pageName = "PayAward";
    static PayAward& create() { return build<PayAward>(); }

    /// What the button does: nothing, top up, or claim.
    enum State { Done = -1, TopUp = 0, Claim = 1 };

    void onInit();
    /// Forgets the last state and asks for the page's data. `window` is hidden as the player goes to top up.
    void resetShow(RechargeFeedback& window);
    void updatePayAward(const std::vector<server::ChargeTier>& list, std::int64_t dayIdx);

    State receiveState() const { return receiveState_; }

private:
    void updateButtonState();
    void showAwardItems(int index, std::int64_t dayIdx);
    void onPayAwardClick();

    State receiveState_ = Done;
    std::int64_t awardIndex_ = -1;
    Ref<RechargeFeedback> rootPanel_;
    RewardStrip gridList_;
};

} // namespace jade
