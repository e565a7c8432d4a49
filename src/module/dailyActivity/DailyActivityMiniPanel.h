#pragma once

#include "component/Window.h"

namespace jade {

/// The invitation into an activity that has just begun. It closes by itself after `cntDown` seconds.
class DailyActivityMiniPanel : public Window<DailyActivityMiniPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/dailyActivity/dailyActivityMini";

    std::string activityId;
    int cntDown = 0; ///< Seconds until it closes by itself.

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void onEnter();
};

} // namespace jade
