#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The warehouse of treasure digging.
class PreciousWarehousePanel {
public:
    /// Does nothing unless the window is shown.
    static void bagUpdate() { notBuiltYet("PreciousWarehousePanel.bagUpdate"); }
};

} // namespace jade
