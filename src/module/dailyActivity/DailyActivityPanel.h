#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The calendar of activities.
class DailyActivityPanel : public Singleton<DailyActivityPanel> {
public:
    void show() { notBuiltYet("DailyActivityPanel.show"); }

    std::string activityId; ///< The one that was last picked.
};

} // namespace jade
