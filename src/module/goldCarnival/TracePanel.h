#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"

namespace jade {

/// The tracker of the gold carnival.
class TracePanel : public Window<TracePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";
    static void clearData() { notBuiltYet("TracePanel.clearData"); }

private:
    void onShow() override { notBuiltYet("TracePanel.show"); }
};

} // namespace jade
