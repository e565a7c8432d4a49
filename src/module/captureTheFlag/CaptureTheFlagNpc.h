#pragma once

#include "module/mission/MissionNpcDialog.h"

namespace jade {

/// The way into the battle for the flag, on the events' shared entry template. It does not slide, and its
/// rewards are the items that the floor asks for.
class CaptureTheFlagNpc : public MissionNpcDialog<CaptureTheFlagNpc> {
private:
    void onShow() override;
    void onEnter() override;
};

} // namespace jade
