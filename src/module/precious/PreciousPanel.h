#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The treasure-digging window.
class PreciousPanel {
public:
    static void clearData() { notBuiltYet("PreciousPanel.clearData"); }
};

} // namespace jade
