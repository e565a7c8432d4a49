#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The calendar of activities.
class DailyActivityPanel : public Singleton<DailyActivityPanel> {
public:
    void show() { notBuiltYet("DailyActivityPanel.show"); }
    void setActInfo(const server::activityMgrActInfo&) { notBuiltYet("DailyActivityPanel.setActInfo"); }

    int page = 1;           ///< The one that it opens on.
    std::string activityId; ///< The one that was last picked.
};

} // namespace jade
