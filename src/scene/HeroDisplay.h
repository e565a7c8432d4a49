#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace jade {

/// What news of the player does to the hero on the map. Each does nothing without a hero.
class HeroDisplay {
public:
    static void playLevelUp();
    /// The flash and the sound of arriving on a map, or by a teleport.
    static void playArrival();
    /// The light that marks the spot where the ring has revived the hero.
    static void playRingRevival();
    /// Renames the hero and redraws its name bar.
    static void rename(std::string_view name);
    /// Hands the map window a path that the server walks the hero along, with a point about every hundred
    /// units. The server lists its corners from the goal backwards.
    static void drawPath(std::span<const std::int64_t> pathX, std::span<const std::int64_t> pathZ);
};

} // namespace jade
