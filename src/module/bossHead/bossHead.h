#pragma once

#include "engine/core/Log.h"

#include <optional>

namespace jade {

class ObjMonster;

/// The frame of the boss that is targeted.
class bossHead {
public:
    /// The boss in the frame, if there is one.
    static std::optional<std::int64_t> id() { return std::nullopt; }
    static void show() { notBuiltYet("bossHead.show"); }
    static void clearId() { notBuiltYet("bossHead.clearId"); }
    static void hideUI() { notBuiltYet("bossHead.hideUI"); }
    /// `ownerName` is the player whom the boss's drop belongs to, or empty.
    static void updateInfo(std::int64_t /*id*/, std::string_view /*ownerName*/, const ObjMonster&) {
        notBuiltYet("bossHead.updateInfo");
    }
    /// Comes for every monster; only the one in the frame counts.
    static void monsterHp(std::int64_t /*id*/, std::int64_t /*maxHp*/, std::int64_t /*hp*/) {}
};

} // namespace jade
