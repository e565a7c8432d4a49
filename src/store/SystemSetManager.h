#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The player's settings, and the automatic use of potions.
class SystemSetManager {
public:
    /// Starts the cool-down of an item that was just used.
    static void useItemCd(std::string_view) { notBuiltYet("SystemSetManager.useItemCd"); }
};

} // namespace jade
