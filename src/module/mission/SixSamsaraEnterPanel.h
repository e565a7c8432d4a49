#pragma once

#include "module/mission/MissionNpcDialog.h"

namespace jade {

/// The way into the six-path floors: the three sessions of the day, the level, the rules and the rewards.
class SixSamsaraEnterPanel : public MissionNpcDialog<SixSamsaraEnterPanel> {
private:
    void onShow() override;
    void onEnter() override;
};

} // namespace jade
