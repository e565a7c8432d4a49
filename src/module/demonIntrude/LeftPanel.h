#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"

namespace jade {

/// The tracker of the demon invasion.
class LeftPanel : public Window<LeftPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";
    static void clearData() { notBuiltYet("LeftPanel.clearData"); }

private:
    void onShow() override { notBuiltYet("LeftPanel.show"); }
};

} // namespace jade
