#pragma once

#include "practice/Role.h"

/// What features tell each other with `tell`, and hear with `listen`. Any struct serves; those here are the
/// ones that many features need. Nobody may rely on the order of the listeners.
namespace jade::practice {

/// Comes before the role's first login: the time to hand out what a new role starts with.
struct RoleCreated {
    Role& role;
};
/// The role is still there, and no longer in the game.
struct RoleDeleted {
    Role& role;
};
/// Each feature fills in its own fields of the reply. The role is not online yet.
struct LoggingIn {
    Role& role;
    server::pfLogin& reply;
};
/// The reply has gone out. Also comes after a reconnect.
struct LoggedIn {
    Role& role;
};
/// For whatever reason; the role is already offline.
struct LoggedOut {
    Role& role;
};

/// Twenty times a second, counted from 1.
struct Tick {
    std::int64_t number;
};
struct DayBegan {
    int serverDay;
};

struct LevelChanged {
    Role& role;
    int oldLevel;
};
/// Each feature adds its bonuses. One whose bonuses change calls `Attributes::refresh`.
struct AddingAttributes {
    Role& role;
    AttrBlock& total;
};
struct ItemGained {
    Role& role;
    std::string itemId;
    std::int64_t count;
};
/// The role drank a potion.
struct Healing {
    Role& role;
    std::int64_t hp;
    std::int64_t mp;
};
/// Gold bought with a top-up, and gold spent.
struct ToppedUp {
    Role& role;
    std::int64_t gold;
    double price = 0; ///< Of the product, in yuan.
};
struct GoldSpent {
    Role& role;
    std::int64_t amount;
};
/// Treasure digs, however paid.
struct Dug {
    Role& role;
    int count;
};
/// Activity points earned by the day's activities.
struct ActivityPointsEarned {
    Role& role;
    std::int64_t points;
};
struct MonsterKilled {
    Role& killer;
    std::string monsterId;
};

// Deeds that a task may ask for.

/// A piece was put on, taken off or upgraded.
struct WornChanged {
    Role& role;
};
struct Recycled {
    Role& role;
    std::string itemId;
};
/// To the guild's warehouse.
struct Donated {
    Role& role;
    std::string itemId;
};
/// Also for the one who founds it.
struct JoinedTeam {
    Role& role;
};
struct DungeonCleared {
    Role& role;
    int mapId;
};
struct Reborn {
    Role& role;
};

} // namespace jade::practice
