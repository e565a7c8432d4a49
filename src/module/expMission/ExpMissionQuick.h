#pragma once

#include "component/CellList.h"
#include "component/Window.h"

namespace jade {

/// The three ways of sweeping the defence, each with what it brings and its button.
class ExpMissionQuick : public Window<ExpMissionQuick> {
public:
    static constexpr auto uiPath = "UI/Prefab/ExpMission/ExpMissionQuick";

private:
    void onInit() override;
    void onShow() override;

    RowList rows_;
};

} // namespace jade
