#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The window of the server's activities.
class NewServerActivityPanel {
public:
    /// While it is shown, runs `onShow` again.
    static void redrawIfShown() { notBuiltYet("NewServerActivityPanel.redrawIfShown"); }
};

} // namespace jade
