#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The window of the special packs.
class SpecialPrintPanel {
public:
    static void clearDate() { notBuiltYet("SpecialPrintPanel.clearDate"); }
};

} // namespace jade
