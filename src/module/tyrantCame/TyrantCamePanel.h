#pragma once

#include "module/activityCommonShow/ActivityShow.h"

namespace jade {

/// The way into the tyrant event, whose two sessions a day share one panel.
class TyrantCamePanel : public ActivityShow<TyrantCamePanel> {
private:
    void init() override;
    void onEnterClick() override;
};

} // namespace jade
