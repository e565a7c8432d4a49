#pragma once

#include "engine/core/Log.h"
#include <vector>

namespace jade {

/// Knows which features are open.
class HomeProxy {
public:
    /// The features that have a button in the function menu.
    static std::vector<std::string> menuSystems() {
        notBuiltYet("HomeProxy.menuSystems");
        return {};
    }
    static bool isShownOnHud(std::string_view) {
        notBuiltYet("HomeProxy.isShownOnHud");
        return true;
    }
};

} // namespace jade
