#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The side panel of defending the city.
class ExpMissionTask : public Window<ExpMissionTask> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";
    void refreshUI(const server::swlcInfo&) { notBuiltYet("ExpMissionTask.refreshUI"); }

private:
    void onShow() override { notBuiltYet("ExpMissionTask.show"); }
};

} // namespace jade
