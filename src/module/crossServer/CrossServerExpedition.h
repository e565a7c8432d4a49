#pragma once

#include "component/Widgets.h"
#include "component/Window.h"

namespace jade {

/// The expedition to other servers: a window that announces it, and nothing more yet.
class CrossServerExpedition : public Window<CrossServerExpedition> {
public:
    static constexpr auto uiPath = "UI/Prefab/moonIsland/MoonIsland";

private:
    void onInit() override { find<Button>("Close").setClick(this, &CrossServerExpedition::hide); }
};

} // namespace jade
