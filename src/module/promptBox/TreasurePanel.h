#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The prompt of a treasure map.
class TreasurePanel {
public:
    /// Takes the id and the stack key of a map, and shows the prompt.
    static void open(const std::string&, const std::string&) { notBuiltYet("TreasurePanel.setData"); }
    /// While it is shown, checks that its map is still in the bag.
    static void checkHas() { notBuiltYet("TreasurePanel.checkHas"); }
};

} // namespace jade
