#pragma once

#include "component/Window.h"

namespace jade {

/// The way into the battle for the flag, on the events' shared entry template. It does not slide.
class CaptureTheFlagNpc : public Window<CaptureTheFlagNpc> {
public:
    static constexpr auto uiPath = "UI/Prefab/CommonMissionNpc/CommonMissionNpc";

private:
    void onInit() override;
    void onShow() override;
    void onEnter();
};

} // namespace jade
