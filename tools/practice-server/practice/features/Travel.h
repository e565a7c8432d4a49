#pragma once

#include "practice/Feature.h"
#include "practice/world/Point.h"

namespace jade::practice {

/// Sends a role somewhere. A walk goes through as many portals as it takes, and the client offers to cut it
/// short; where no portal leads, the role is teleported. Anything that the player does ends the walk, and
/// `World::playerOf(role).rest()` ends it, the hunt and the gathering.
///
/// Without a map id, the role's own map is tried first, and then the others in the order of their ids. Each
/// of these refuses the dead, a goal that does not exist, and a map that the role may not enter.
class Travel : public Feature<Travel> {
public:
    using Arrival = std::function<void(Role&)>;

    Travel();

    static void walkTo(Role& role, Location place, Arrival then = {});
    /// Opens the NPC's dialog there, and tells `TalkedToNpc`.
    static void walkToNpc(Role& role, const std::string& npcId, std::optional<int> mapId = {});
    /// Walks to where that kind lives, and hunts it.
    static void hunt(Role& role, const std::string& monsterId, std::optional<int> mapId = {});
    /// Walks to where that kind grows, and goes on gathering it.
    static void gather(Role& role, const std::string& collectId, std::optional<int> mapId = {});

    static void flyTo(Role& role, Location place);
    static void flyToNpc(Role& role, const std::string& npcId, std::optional<int> mapId = {});
    /// To the village for one who is there or still a beginner, and otherwise to the main town. Also the
    /// dead.
    static void flyToTown(Role& role);
};

} // namespace jade::practice
