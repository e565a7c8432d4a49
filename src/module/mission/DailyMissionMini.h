#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"

namespace jade {

/// The side panel of a daily dungeon, in the tracker's dungeon tab: the kills against the target, the time
/// left, the rewards, and the buttons to claim them, once or twice, and to leave.
class DailyMissionMini : public Window<DailyMissionMini> {
public:
    static constexpr auto uiPath = "UI/Prefab/DailyMission/DailyMissionMini";

    std::int64_t currKill = 0, needKill = 0;
    std::int64_t timeInSecond = 0;
    bool hasGetGift = false;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void tick();
    void drawTime();
    void onExit() const;

    CellList<Grid> rewards_{TYPE_GRID};
};

} // namespace jade
