#pragma once

#include "practice/Notices.h"
#include "practice/world/Point.h"

/// What the world tells the other features, besides `MonsterKilled`.
namespace jade::practice {

class Monster;

/// How a player appears to all. Models are named by their ids, and an empty text is "none".
struct Look {
    std::string name;
    std::string body, weapon, wing;
    std::string title, titleEffect, godSuit;
    std::string guildName, teamId;
    std::int64_t footprints = 0;
    int camp = 0; ///< Those of one camp spare each other in the camp PK mode.
};

/// Each feature fills in its own part. It is asked in every tick, so a change needs no further call.
struct Dressing {
    Role& role;
    Look& look;
};

/// Also comes after each login. The client is still building the map.
struct EnteredMap {
    Role& role;
    int mapId;
};
/// At the end of a walk that was not cut short.
struct Arrived {
    Role& role;
    Location place;
};
/// The role has walked up to the NPC, whose dialog the client is showing.
struct TalkedToNpc {
    Role& role;
    std::string npcId;
};
struct Gathered {
    Role& role;
    std::string collectId;
};
struct PickedUp {
    Role& role;
    std::string itemId;
    std::int64_t count;
};
struct RoleDied {
    Role& role;
    Role* killer; ///< Null when a wild monster did it.
};
/// A monster that fought on the role's side, such as a summons, has fallen.
struct FollowerFell {
    Role& role;
    Monster& monster;
};

} // namespace jade::practice
