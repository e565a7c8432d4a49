/*
 * Places the hero through the tick feed rather than by a scene message alone: each arrival on a
 * map starts the ticks, plays a record of the hero and drops the requests this caused. Taps go
 * through the camera's projection, so they land where a player would press.
 */
#include "support/OnMap.h"

#include "Global.h"
#include "scene/CameraCtrl.h"

namespace jade {

void OnMap::SetUp() {
    InWorld::SetUp();
    placeHero(0, 0);
}

void OnMap::moveToMap(int mapId, int x, int z) {
    enterMap(mapId, x, z);
    placeHero(x, z);
}

void OnMap::placeHero(int x, int z) {
    ticks.start();
    play(humanAt(heroId(), x, z, newcomer.role.name.empty() ? "主角" : newcomer.role.name));
    sent();
}

void OnMap::tapGround(double x, double z) {
    context();
    tap(CameraCtrl::worldToScreenPoint(x, z));
}

GroundPoint OnMap::findCell(int mapId, GroundCode code) {
    const MapModule& map = MapModule::load(excel::Scene.at(mapId)->mapFile);
    constexpr double cell = GroundGrid::gridSize;
    // Searches growing squares around cell (0, 0). Inner cells are looked at again, which changes
    // nothing since they have already failed to match.
    for (int reach = 0; reach <= map.cellWidth / 2; ++reach)
        for (int col = -reach; col <= reach; ++col)
            for (int row = -reach; row <= reach; ++row)
                if (map.mark().atCell(col, row) == code) return {col * cell, row * cell};
    fail("map {} has no such cell", mapId);
}

GameScene& OnMap::scene() {
    return *context().get<Global>().scene;
}

} // namespace jade
