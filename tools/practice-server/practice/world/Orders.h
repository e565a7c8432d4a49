#pragma once

#include "practice/world/Point.h"
#include "wire/ServerMessages.h"

#include <memory>
#include <optional>

namespace jade::practice {

class Figure;
class Gatherable;
class Loot;
class Player;
class Terrain;

/// What a player is doing, over as many ticks as it takes.
class Order {
public:
    virtual ~Order() = default;

    /// Runs in every tick in which the player is free to act; false when it is done. A Refusal ends it too.
    virtual bool step(Player& player) = 0;
    virtual bool isSteering() const { return false; }
    virtual bool isFighting() const { return false; }
    /// Whether a portal that the player treads on takes it to that map, and whether the order goes on there.
    virtual bool takesPortalTo(int /*mapId*/) const { return false; }
    virtual bool outlastsMap() const { return false; }
};
using OrderPtr = std::shared_ptr<Order>;

/// A role's state: which loot it picks up without being told to.
struct PickSettings : server::setupPickInfo {
    PickSettings()
        : setupPickInfo{.quality = 1, .pickEquip = 1, .pickMedicine = 1, .pickMoney = 1, .pickOther = 1} {}
};

namespace orders {

/// How far across from an NPC a player stands to talk. The name bar over the player's head and the NPC's
/// plate (128) then stand apart, and his words (236 across) pass beside the player's name.
inline constexpr double talkReach = 140;
/// How far behind the NPC the player stands. The camera follows the player, so the NPC stands a little below
/// the middle of the screen, where his words have room under the rows of buttons at its top on every shape
/// of screen, and they pass below the player's name. The player is then still near enough (under 150) for
/// the NPC to turn to him.
inline constexpr double talkLift = 32;

/// Where a player stands to talk to the NPC at `npc`: on his left, or on his right where a wall stands there.
/// The NPC then stands right of the middle of the screen, clear of the notices beside the task tracker.
Point besideNpc(const Terrain& terrain, Point npc);

/// Stops beside an NPC who stands at the goal.
OrderPtr walk(Point goal);
/// Runs on in that direction, and along any wall that it meets at a slant.
OrderPtr steer(Point direction);

/// Goes on until the foe is dead, after opening with the skill if one is given.
OrderPtr fight(Figure& foe, std::optional<int> opening = {});
/// Casts once, at a point or else where the player stands, and then goes back to `next`.
OrderPtr cast(int skillId, std::optional<Point> aim, OrderPtr next = nullptr);

OrderPtr pickUp(Loot& loot);
OrderPtr gather(Gatherable& source);
/// Goes from one to the next for as long as the map has any. An empty id stands for every kind.
OrderPtr gatherAll(std::string collectId);

/// What a hunter does next; null when there is nothing for now.
OrderPtr nextOfHunt(Player& player);
/// Sends the way ahead, for the map window.
void drawPath(const Player& player);
/// Takes the wanted loot that the player stands on.
void pickUpUnderfoot(Player& player);

} // namespace orders
} // namespace jade::practice
