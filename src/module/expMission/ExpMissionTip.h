#pragma once

#include "component/Window.h"

namespace jade {

/// The rules of the city's defence. A tap anywhere on it closes it.
class ExpMissionTip : public Window<ExpMissionTip> {
public:
    static constexpr auto uiPath = "UI/Prefab/ExpMission/ExpMissionTip";

    /// Shows it when it is hidden, and hides it when it shows.
    static void toggle() {
        if (ifShown()) return instance().hide();
        instance().show();
    }

private:
    void onInit() override;
};

} // namespace jade
