#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"

namespace jade {

/// The tracker of the tyrant event.
class TyrantTrace : public Window<TyrantTrace> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";

private:
    void onShow() override { notBuiltYet("TyrantTrace.show"); }
};

} // namespace jade
