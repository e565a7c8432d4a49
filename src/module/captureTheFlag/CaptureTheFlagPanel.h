#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"

namespace jade {

/// The tracker of the battle for the flag.
class CaptureTheFlagPanel : public Window<CaptureTheFlagPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";

private:
    void onShow() override { notBuiltYet("CaptureTheFlagPanel.show"); }
};

} // namespace jade
