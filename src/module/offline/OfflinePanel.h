#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The window of the gains made while offline.
class OfflinePanel {
public:
    /// Sets `isLogin`: the next `offlineQuery` reply opens the window only if it holds something.
    static void markAsLoginQuery() { notBuiltYet("OfflinePanel.markAsLoginQuery"); }
};

} // namespace jade
