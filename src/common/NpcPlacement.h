#pragma once

#include <map>
#include <optional>
#include <string>

namespace jade {

struct NpcPlacement {
    double x = 0, z = 0;  ///< Where the map window marks the NPC.
    int orientation = -1; ///< 0 faces the top of the screen, then clockwise in eighths; negative for none.

    /// Where it stands in the scene: the centre of the nearest cell, halves away from zero.
    double standingX() const;
    double standingZ() const;
    /// Its direction code; none keeps the default. Throws for an orientation above 7.
    std::optional<int> way() const;
};

namespace npc {

/// By NPC id.
using List = std::map<std::string, NpcPlacement>;

/// The NPCs of the map's module and of `excel::createNpc`. The list is made once and lasts for the run.
/// Throws when the map has no scene row, and the first time when an NPC is placed twice.
const List& getMapNpcs(int mapId);

} // namespace npc
} // namespace jade
