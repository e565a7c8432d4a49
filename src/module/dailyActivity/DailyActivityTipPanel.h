#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"

namespace jade {

/// The detail of an activity: its NPC, its time, its level, its rules and its rewards.
class DailyActivityTipPanel : public Window<DailyActivityTipPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/dailyActivity/dailyActivityTip";

    /// Shows the activity's detail; nothing for an activity that has none.
    static void open(const std::string& activityId);

    std::string activityId;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    CellList<Grid> gifts_{TYPE_GRID};
};

} // namespace jade
