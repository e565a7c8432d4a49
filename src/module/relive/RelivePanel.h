#pragma once

#include "component/Window.h"
#include "utils/Countdown.h"

#include <cstdint>

namespace jade {

struct ReviveRule;

/// Opens over everything when the hero dies. No button closes it: the server does, by restoring the health.
class RelivePanel : public Window<RelivePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/RelivePanel";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Takes the revives that were used today, also before the dialog is built.
    static void updateCount(int count);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void offerPaidRevive(const ReviveRule& rule);
    void offerBattleRevive(int seconds);
    void showCountdown(std::int64_t secondsLeft);
    void showPrice();
    void reviveInTown();

    std::int64_t needGold_ = 0; ///< 0 where there is no revive on the spot.
    bool isBattle_ = false;
    Countdown reviveCd_;
    int reliveNum_ = 0; ///< What is left of the battle's allowance.
};

} // namespace jade
