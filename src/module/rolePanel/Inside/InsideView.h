#pragma once

#include "component/Window.h"

namespace jade {

/// The inner-power tab. It redraws on every push, shown or not, so a level-up pushed while it is hidden is
/// played unseen.
class InsideView : public Window<InsideView> {
public:
    static constexpr auto uiPath = "UI/Prefab/RoleInside/RoleInside";

    void updateInfos();

private:
    void onInit() override;
    void onShow() override { updateInfos(); }
};

} // namespace jade
