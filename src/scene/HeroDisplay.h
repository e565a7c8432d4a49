#pragma once

#include "engine/core/Log.h"

namespace jade {

/// What changes of the player's record do to the hero on the map. Each does nothing without a hero.
class HeroDisplay {
public:
    /// Plays Effect/10003 on the hero.
    static void playLevelUp() { notBuiltYet("HeroDisplay.playLevelUp"); }
    /// Renames the hero and redraws its name bar.
    static void rename(std::string_view) { notBuiltYet("HeroDisplay.rename"); }
};

} // namespace jade
