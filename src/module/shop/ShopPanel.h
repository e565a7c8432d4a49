#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The shop window.
class ShopPanel {
public:
    static void open() { notBuiltYet("ShopPanel.open"); }
};

} // namespace jade
