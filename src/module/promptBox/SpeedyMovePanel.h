#pragma once

#include "component/Window.h"
#include "utils/Countdown.h"

namespace jade {

/// Shows while the server walks the hero somewhere, and offers to skip the way.
class SpeedyMovePanel : public Window<SpeedyMovePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Home/SpeedyMovePanel";

    /// Call it after `show`. A walk to another map is cut short by itself after a countdown.
    void viewMoveScene(bool isToOtherMap);
    /// Hides the prompt, if it is shown.
    static void closeMove();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void showTime(std::int64_t secondsLeft);
    void checkRunning();
    void fly();

    Countdown countdown_;
};

} // namespace jade
