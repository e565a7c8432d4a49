#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The warehouse, shown beside the bag.
class WarehousePanel {
public:
    /// Does nothing unless the window is shown.
    static void bagUpdate() { notBuiltYet("WarehousePanel.bagUpdate"); }
};

} // namespace jade
