#pragma once

#include "engine/core/Log.h"
#include <optional>

namespace jade {

/// The window of the gains made while offline.
class OfflinePanel {
public:
    /// Takes the end of a buff on the frame clock. Does nothing unless the window is shown.
    static void setBuffTime(std::int64_t /*buffId*/, std::optional<double> /*endTime*/) {}
    /// Sets `isLogin`: the next `offlineQuery` reply opens the window only if it holds something.
    static void markAsLoginQuery() { notBuiltYet("OfflinePanel.markAsLoginQuery"); }
};

} // namespace jade
