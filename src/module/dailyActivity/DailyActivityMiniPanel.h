#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The prompt to enter an activity that has just begun.
class DailyActivityMiniPanel : public Singleton<DailyActivityMiniPanel> {
public:
    void show() { notBuiltYet("DailyActivityMiniPanel.show"); }

    std::string activityId;
    int cntDown = 0; ///< Seconds until it closes by itself.
};

} // namespace jade
