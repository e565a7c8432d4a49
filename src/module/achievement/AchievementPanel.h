#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The window of achievements and medals.
class AchievementPanel : public Singleton<AchievementPanel> {
public:
    void show() { notBuiltYet("AchievementPanel.show"); }
    void setTabIndex(int) { notBuiltYet("AchievementPanel.setTabIndex"); }
};

} // namespace jade
