/*
 * Gathers a map's NPCs from its module and the createNpc table into one list per map id, and
 * converts their placements for the scene. getMapNpcs fills a list at the first request and
 * returns the same one afterwards. Listed positions stay as the data gives them; standingX,
 * standingZ and way derive the scene's values on demand.
 */
#include "common/NpcPlacement.h"

#include "common/MapModule.h"
#include "common/SceneTables.h"
#include "engine/core/Context.h"
#include "engine/core/Failure.h"

#include <cmath>

namespace jade {
namespace {

struct NpcLists : Singleton<NpcLists> {
    std::map<int, npc::List> byMap;
};

double nearestCellCentre(double position) {
    return std::round(position / GroundGrid::gridSize) * GroundGrid::gridSize;
}

void fill(npc::List& list, int mapId) {
    const auto add = [&](const std::string& id, NpcPlacement placement) {
        // emplace refuses an id that is already listed, whichever of the two sources it came from.
        ensure(list.emplace(id, placement).second, "{} is placed twice on map {}", id, mapId);
    };
    if (const auto scene = excel::Scene.at(mapId); !scene->mapFile.empty())
        for (const auto& [name, placed] : MapModule::load(scene->mapFile).npcs)
            add(placed.id, {placed.x, placed.y, placed.orientation});
    for (const auto& [key, row] : excel::createNpc)
        if (row->mapId == mapId) add(row->npcId, {row->x, row->z, row->orientation});
}

} // namespace

double NpcPlacement::standingX() const {
    return nearestCellCentre(x);
}

double NpcPlacement::standingZ() const {
    return nearestCellCentre(z);
}

std::optional<int> NpcPlacement::way() const {
    constexpr int ways = 8, wayUp = 2;
    if (orientation < 0) return std::nullopt;
    ensure(orientation < ways, "an NPC has the orientation {}", orientation);
    // The codes run anticlockwise with 2 for up, so orientation 0 gives 2 and 3 gives 7. Without
    // the added ways, 3 would give -1.
    return (ways + wayUp - orientation) % ways;
}

const npc::List& npc::getMapNpcs(int mapId) {
    // Registered before it is filled, so that bad data fails once and leaves what came before it.
    const auto [entry, isNew] = NpcLists::instance().byMap.try_emplace(mapId);
    if (isNew) fill(entry->second, mapId);
    return entry->second;
}

} // namespace jade
