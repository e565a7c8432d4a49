#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The prompt of a treasure map.
class TreasurePanel {
public:
    /// While it is shown, checks that its map is still in the bag.
    static void checkHas() { notBuiltYet("TreasurePanel.checkHas"); }
};

} // namespace jade
