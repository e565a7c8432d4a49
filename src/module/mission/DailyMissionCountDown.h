#pragma once

#include "component/Window.h"

namespace jade {

/// A dungeon's last seconds, counted down in large figures.
class DailyMissionCountDown : public Window<DailyMissionCountDown> {
public:
    static constexpr auto uiPath = "UI/Prefab/DailyMission/DailyMissionCountDown";

    /// Read at each showing, which counts down from it afresh.
    std::int64_t secLeft = 0;

private:
    void onShow() override;
    void tick();
    void draw();
};

} // namespace jade
