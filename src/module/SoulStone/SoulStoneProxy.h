#pragma once

#include "engine/core/Log.h"

#include <optional>
#include <vector>

namespace jade {

/// The player's soul stones.
class SoulStoneProxy {
public:
    struct TipLine {
        std::string text;
        std::string_view color;
    };

    /// The part whose stones go with a worn area and position, if there is one.
    static std::optional<int> isSoulStoneBody(int, int) {
        notBuiltYet("SoulStoneProxy.isSoulStoneBody");
        return std::nullopt;
    }
    static bool isUnlockBody(int) {
        notBuiltYet("SoulStoneProxy.isUnlockBody");
        return false;
    }
    static std::vector<TipLine> getTipsSoulStoneAttr(int) {
        notBuiltYet("SoulStoneProxy.getTipsSoulStoneAttr");
        return {};
    }
};

} // namespace jade
