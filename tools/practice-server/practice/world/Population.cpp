/*
 * Fills a zone with monsters, things to gather and, when asked, a crowd of strollers who look like
 * players. Spawns from the map's module and from a table are brought into one form, and populate()
 * makes the figures from them. setCrowd() works apart from that and may be called again, as it
 * clears the earlier crowd first.
 */
#include "practice/world/Population.h"

#include "engine/core/Random.h"
#include "practice/world/Monster.h"
#include "practice/world/Things.h"
#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

/// A crowd keeps to about one screen.
constexpr Point crowdArea{1240, 680};

const MapModule& moduleOf(int mapId) {
    return MapModule::load(excel::Scene.at(mapId)->mapFile);
}

class Passerby : public Walker {
public:
    // The number settles the whole look, which repeats after six: number 4 gives job 2, sex 2,
    // body 20004, weapon 40005 and a name ending in 5.
    Passerby(Point start, Point centre, int number)
        : Walker(start), centre_(centre), name_(fmt::format("路人{}", number + 1)), job_(number % 3 + 1),
          sex_(number / 3 % 2 + 1), body_(std::to_string(firstClassBody + 2 * (job_ - 1) + sex_ - 1)),
          weapon_(std::to_string(firstClassWeapon + job_ - 1)) {}

    int speed() const override { return 150 + 20 * job_; }

    void act() override {
        advance();
        const Terrain& terrain = zone().terrain;
        // Each stroll aims at a point around the centre, not around the figure, so the crowd does
        // not drift away.
        if (!isMoving()) walkTo(terrain.reach(position_, terrain.randomPoint(centre_, crowdArea)));
    }

    aoi::Record introduction() const override {
        const aoi::AttrBlock attributes{
            .maxHp = 100, .hp = 100, .speed = speed(), .bodyModleId = body_, .weaponModleId = weapon_};
        return aoi::AddHuman{id(), name_, job_, sex_, state(), attributes, {}};
    }

private:
    /// The warrior's; those of the other classes, and of the women, follow.
    static constexpr int firstClassBody = 20001, firstClassWeapon = 40004;

    Point centre_;
    std::string name_;
    // Must stay declared before body_ and weapon_: members are initialised in order of
    // declaration, and those two are worked out from these.
    int job_, sex_;
    std::string body_, weapon_;
};

} // namespace

std::vector<Spawn> monsterSpawnsOf(int mapId) {
    std::vector<Spawn> spawns;
    // Both sources add up, so a monster listed in each is spawned for both. The module's y is the
    // z of the ground.
    for (const auto& [name, area] : moduleOf(mapId).monsters)
        spawns.push_back(
            {area.id, area.count, {area.x, area.y}, Point::of(area.rangeWidth, area.rangeHeight)});
    for (const auto& [key, row] : excel::createMonster)
        if (row->mapId == mapId)
            spawns.push_back({row->monsterId, row->cnt, Point::of(row->x, row->z),
                              Point::of(row->rangeWidth, row->rangeHeight)});
    return spawns;
}

std::vector<Spawn> gatherableSpawnsOf(int mapId) {
    std::vector<Spawn> spawns;
    for (const auto& [name, spot] : moduleOf(mapId).collections)
        spawns.push_back({spot.id, 1, {spot.x, spot.y}, {}});
    return spawns;
}

/// Each monster stands clear of the others, and of where a player arrives.
void populate(Zone& zone, bool monstersReturn) {
    // A map that is populated must have an arrival named "1", as the result is used without a
    // test.
    const MapArrival& arrival = *zone.map.findArrival("1");
    const Point arrivalPoint[] = {{arrival.x, arrival.y}};
    for (const Spawn& spawn : monsterSpawnsOf(zone.mapId))
        for (int made = 0; made < spawn.count; ++made)
            zone.add<Monster>(spawn.id,
                              zone.roomyPoint(spawn.centre, spawn.size, Zone::figureRoom, arrivalPoint))
                .returns = monstersReturn;
    // These stand exactly on their spots, with no search for room.
    for (const Spawn& spawn : gatherableSpawnsOf(zone.mapId)) zone.add<Gatherable>(spawn.id, spawn.centre);
}

void setCrowd(Zone& zone, Point centre, int count) {
    // Without this a second call would add to the crowd; a count of 0 just clears it.
    for (Passerby* passerby : zone.all<Passerby>()) zone.remove(*passerby);
    for (int number = 0; number < count; ++number)
        zone.add<Passerby>(zone.terrain.randomPoint(centre, crowdArea), centre, number);
}

} // namespace jade::practice
