#pragma once

#include "component/Window.h"
#include "wire/Forward.h"

namespace jade {

/// The side panel of the city's defence, in the tracker's dungeon tab: the guards called, the wave, the
/// experience against its cap, the time left, and the buttons to read the rules and to leave.
class ExpMissionTask : public Window<ExpMissionTask> {
public:
    static constexpr auto uiPath = "UI/Prefab/ExpMission/ExpMissionTask";

    void refreshUI(const server::swlcInfo& progress);

    std::int64_t fubenSecLeft = 0;
    std::int64_t roundCur = 0, roundCap = 0;

private:
    void onInit() override;
    void onShow() override;
    void tick();
    void onExit() const;
};

} // namespace jade
