#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Keeps the idle name bars.
class NameBarManager {
public:
    static void onSceneDestroy() { notBuiltYet("NameBarManager.onSceneDestroy"); }
};

} // namespace jade
