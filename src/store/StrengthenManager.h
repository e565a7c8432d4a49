#pragma once

#include "engine/core/Log.h"

#include <optional>

namespace jade {

/// Where a link leads.
struct OpenData {
    std::string openKey;
    std::optional<int> tab;
};

/// The guidance on growing stronger, and the links by which one feature sends the player to another.
class StrengthenManager {
public:
    enum OpenType { TYPE_DELIVERY = 1, TYPE_OPEN };

    static void gotoFun(OpenType, const OpenData&) { notBuiltYet("StrengthenManager.gotoFun"); }
    static void cleanUp() { notBuiltYet("StrengthenManager.cleanUp"); }
};

} // namespace jade
