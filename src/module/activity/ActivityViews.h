#pragma once

#include "module/activity/ActivityView.h"

namespace jade {

/// A new view for a tab of the window in its mode, not yet placed; null for a tab without one.
ActivityView* buildActivityView(int tab, bool merged);

} // namespace jade
