#pragma once

#include "common/MapModule.h"
#include "common/SceneTables.h"
#include "engine/core/Context.h"

#include <span>

namespace jade {

/// What is known of the map that the player is on, with the values that hold before the first one.
struct CurrentMap {
    int mapId = 1;
    std::string mapName;
    const MapModule* cfMap = nullptr;
    std::map<std::string, MapPortal> portals;
    int mapWidth = 0, mapHeight = 0;   ///< Half the map's sides, in world units.
    bool destinationName = false;      ///< Portals show where they lead.
    double rolePosX = 0, rolePosY = 0; ///< The hero's x and z as last reported.
};

class MapManager : public Singleton<MapManager>, public CurrentMap {
public:
    /// Throws, and changes nothing, when the map has no scene row or no module.
    void setMapId(int id);
    void cleanUp();
    void setRolePos(double x, double y);
    /// Shows a path that the server walks the hero along, if the map window is open.
    static void sceneMoveDraw(std::span<const double> pathX, std::span<const double> pathZ);

    int getMapId() const { return mapId; }
    bool isAutoBattleMap() const;
    /// Null when there is no such map.
    static RowPtr<SceneRow> getMapConfig(std::int64_t id) { return excel::Scene.find(id); }
};

} // namespace jade
