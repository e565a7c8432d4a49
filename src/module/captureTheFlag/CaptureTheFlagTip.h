#pragma once

#include "component/Window.h"

namespace jade {

/// The rules of the battle for the flag. A tap anywhere on it closes it.
class CaptureTheFlagTip : public Window<CaptureTheFlagTip> {
public:
    static constexpr auto uiPath = "UI/Prefab/CaptureTheFlag/CaptureTheFlagTip";

private:
    void onInit() override;
};

} // namespace jade
