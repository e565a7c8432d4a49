#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"

namespace jade {

/// The tracker of the mirage temple.
class InstanceLeft : public Window<InstanceLeft> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";
    static void clearData() { notBuiltYet("InstanceLeft.clearData"); }

private:
    void onShow() override { notBuiltYet("InstanceLeft.show"); }
};

} // namespace jade
