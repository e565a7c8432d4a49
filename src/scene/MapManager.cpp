/*
 * Keeps the facts about the current map in one place and tells the main screen and event listeners
 * when they change.
 */
#include "scene/MapManager.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/mainUI/MainUI.h"
#include "module/minMap/MapPanel.h"

namespace jade {

void MapManager::setMapId(int id) {
    // Both lookups can throw, so they come before the first assignment.
    const auto scene = excel::Scene.at(id);
    const MapModule& map = MapModule::load(scene->mapFile);

    mapId = id;
    mapName = scene->name;
    cfMap = &map;
    portals = map.portals;
    mapWidth = map.width() / 2;
    mapHeight = map.height() / 2;
    destinationName = scene->destinationName;

    // Announced last, so that listeners already read the new map's values.
    MainUI::instance().updateMapName();
    EventManager::Notify(events::enterNewScene);
}

void MapManager::cleanUp() {
    // The cast resets just the CurrentMap part to its defaults, which puts mapId back to 1.
    static_cast<CurrentMap&>(*this) = {};
}

void MapManager::setRolePos(double x, double y) {
    rolePosX = x;
    rolePosY = y;
    MainUI::instance().updateRolePos();
}

void MapManager::sceneMoveDraw(std::span<const double> pathX, std::span<const double> pathZ) {
    // A path that comes while the window is closed is dropped, not kept for later.
    if (MapPanel::visible()) MapPanel::instance().showFootprint(pathX, pathZ);
}

bool MapManager::isAutoBattleMap() const {
    const auto scene = getMapConfig(mapId);
    return scene && scene->isAutoBattle;
}

} // namespace jade
