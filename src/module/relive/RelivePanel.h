#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The revive dialog.
class RelivePanel {
public:
    static void updateCount(int) { notBuiltYet("RelivePanel.updateCount"); }
};

} // namespace jade
