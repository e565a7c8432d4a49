#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"

namespace jade {

/// The tracker of the snatching of gems.
class SecretAreaTrace : public Window<SecretAreaTrace> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";

private:
    void onShow() override { notBuiltYet("SecretAreaTrace.show"); }
};

} // namespace jade
