#pragma once

#include "engine/core/Random.h"
#include "practice/Role.h"
#include "utils/DefineTables.h"

#include <map>
#include <set>

// What the events of the events window count of a role, and what their pages share.
namespace jade::practice::events {

inline constexpr std::int64_t daySeconds = 24 * 3600;
/// Every event runs for a week from the day that it is opened on.
inline constexpr std::int64_t eventDays = 7;
/// The latest draws of every player, which the wheels and the god of wealth show: as many as a reply can
/// carry.
inline constexpr std::size_t recordsKept = 15;

/// What a role has done in the events.
struct EventDeeds {
    std::int64_t digs = 0, activePoints = 0;
    std::map<std::string, std::int64_t, std::less<>> gained; ///< Items gained, by id.
    std::map<std::string, std::set<int>, std::less<>> taken; ///< The tiers taken, by event.
    std::set<std::string, std::less<>> placesTaken;
    std::vector<int> wealthDrawn; ///< The god of wealth's tiers drawn, in order.
};

/// What a role did today: its single top-ups, and what these earned it.
struct EventDay {
    int day = 0;
    std::vector<std::int64_t> topUps;
    std::map<int, int> rebatesTaken; ///< By tier.
    int giftsTaken = 0;
};

/// The wheels' day: the gold topped up and spent in it, which alone earns tokens and points, for they are
/// cleared each day, and the tokens and points that the day's draws used up.
struct WheelDraws {
    std::int64_t day = 0;
    std::int64_t toppedUp = 0, spent = 0;
    std::int64_t luckyX = 0, luckyY = 0, mysteryPoints = 0;
};

EventDeeds& deedsOf(Role& role);
/// The role's day, begun afresh at its first look of a new day.
EventDay& dayOf(Role& role);
/// The day's draws of the role, emptied at the first look of a new day.
WheelDraws& drawsOf(Role& role);

/// How much of the item that a resource page or a collection race counts the role has gained.
std::int64_t gainedOf(Role& role, std::string_view event);

/// Gives the role the reward list of the key, for its class.
void give(Role& role, std::string_view rewardKey);
/// The key at a 1-based position, the last for any beyond.
std::string keyAt(const std::vector<std::string>& keys, std::int64_t position);

/// A row by its weight.
template <class Row>
const Row& drawFrom(const Table<int, Row>& table) {
    std::int64_t total = 0;
    for (const auto& [key, row] : table) total += row->weight;
    std::int64_t roll = Random::instance().between(std::int64_t{1}, total);
    const Row* drawn = nullptr;
    for (const auto& [key, row] : table) {
        drawn = &*row;
        roll -= row->weight;
        if (roll <= 0) break;
    }
    return *drawn;
}

} // namespace jade::practice::events
