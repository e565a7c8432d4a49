#pragma once

#include "module/activityCommonShow/ActivityShow.h"

namespace jade {

/// The way into the gold carnival, whose two sessions a day share one panel.
class GoldCarnivalPanel : public ActivityShow<GoldCarnivalPanel> {
private:
    void init() override;
    void onEnterClick() override;
};

} // namespace jade
