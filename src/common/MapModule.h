#pragma once

#include "common/GroundGrid.h"
#include "utils/Row.h"

/// The contents of a map file. Its `y` is the world's z, and the origin is the centre of the map.
namespace jade {

/// A picture that lies flat on the ground, by its centre.
struct MapTile {
    std::string assetPath;
    float x = 0, y = 0;
    ROW_FIELDS(assetPath, x, y)
};
using MapPiece = MapTile;

struct MapBuilding {
    std::string assetPath;
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotationX = 0, rotationY = 0, rotationZ = 0; ///< The vector part of a quaternion whose scalar is 1.
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    ROW_FIELDS(assetPath, x, y, scaleX, scaleY, rotationX, rotationY, rotationZ, flipX, flipY, sortingOrder)
};

struct MapEffect {
    std::string id; ///< Below "Effect/".
    double x = 0, y = 0;
    ROW_FIELDS(id, x, y)
};

struct MapPortal {
    std::string id;
    std::string gotoMapId;    ///< In decimal, or empty.
    std::string gotoEntityId; ///< The arrival point there.
    double x = 0, y = 0;
    ROW_FIELDS(id, gotoMapId, gotoEntityId, x, y)

    /// None unless `gotoMapId` reads as a number.
    std::optional<int> targetMapId() const;
};

struct MapNpc {
    std::string id;
    int orientation = -1; ///< 0 faces the top of the screen, then clockwise in eighths; negative for none.
    double x = 0, y = 0;
    ROW_FIELDS(id, orientation, x, y)
};
using MapGatherable = MapNpc;

/// The ranges of this and the next are the whole sides of a rectangle around the point.
struct MapArrival {
    std::string id;
    double x = 0, y = 0;
    int rangeWidth = 0, rangeHeight = 0;
    ROW_FIELDS(id, x, y, rangeWidth, rangeHeight)
};

struct MapMonsterArea {
    std::string id;
    int count = 0, orientation = -1;
    double x = 0, y = 0;
    int rangeWidth = 0, rangeHeight = 0;
    ROW_FIELDS(id, count, orientation, x, y, rangeWidth, rangeHeight)
};

struct MapModule {
    /// The file map/NAME, read at the first request and kept for the run. Throws when it is missing or bad.
    static const MapModule& load(std::string_view name);
    static bool exists(std::string_view name);

    int cellWidth = 0, cellHeight = 0;
    bool isSinglePicture = false;
    std::map<std::string, MapPiece> backgrounds;
    std::map<std::string, MapTile> tiles;
    std::vector<MapBuilding> buildings;
    GroundGrid grounds;
    std::map<std::string, MapEffect> effects;
    std::map<std::string, MapPortal> portals;
    std::map<std::string, MapNpc> npcs;

    // For the server.
    std::map<std::string, MapArrival> destinations;
    std::map<std::string, MapMonsterArea> monsters;
    std::map<std::string, MapGatherable> collections;

    ROW_FIELDS(cellWidth, cellHeight, isSinglePicture, backgrounds, tiles, buildings, grounds, effects,
               portals, npcs, destinations, monsters, collections)

    /// In world units.
    int width() const { return cellWidth * GroundGrid::gridSize; }
    int height() const { return cellHeight * GroundGrid::gridSize; }
    /// The grid, under the name by which the scene's objects know it.
    const GroundGrid& mark() const { return grounds; }
    /// Null when the map has no arrival point of this id.
    const MapArrival* findArrival(std::string_view id) const;
};

} // namespace jade
