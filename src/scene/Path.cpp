/*
 * Answers steering questions on the scene's walk grid and spaces out points for the map window. It
 * reads the current scene through Global, so that must be set before a wall is tested or a corner
 * added.
 */
#include "scene/Path.h"

#include "Global.h"
#include "scene/GameScene.h"

namespace jade::Path {
namespace {

constexpr double cell = GroundGrid::gridSize;

} // namespace

GroundPoint getCenterXz(GroundPoint point) {
    return {GroundGrid::cellOf(point.x) * cell, GroundGrid::cellOf(point.z) * cell};
}

bool isWall(GroundPoint point) {
    return Global::instance().scene->mark().isWall(point.x, point.z);
}

GroundPoint through(GroundPoint start, int dx, int dz, int max) {
    // The starting cell is not tested itself; when the first step meets a wall, its centre is the
    // result.
    GroundPoint reached = getCenterXz(start);
    for (int step = 0; step < max; ++step) {
        const GroundPoint next{reached.x + dx * cell, reached.z + dz * cell};
        if (isWall(next)) break;
        reached = next;
    }
    return reached;
}

void Footprints::walkTo(GroundPoint corner) {
    constexpr double stride = 100;
    // Needs a first point in both lists, since back() on an empty vector is undefined.
    const GroundPoint from{x.back(), z.back()};
    // No true leg is longer than the map, and a wild one must not come to millions of points.
    const MapModule& map = Global::instance().scene->mapConfig();
    // The cap limits the number of points, not where the walk ends: the corner is still reached,
    // in longer strides.
    const double length = std::min<double>(std::max(std::abs(corner.x - from.x), std::abs(corner.z - from.z)),
                                           std::max(map.width(), map.height()));
    // From (0, 0) to (250, 100) the length is 250, so two steps give (125, 50) and (250, 100). At
    // least one step is taken, so a very short leg still adds its corner.
    const int steps = std::max(static_cast<int>(length / stride), 1);
    for (int step = 1; step <= steps; ++step) {
        x.push_back(std::lerp(from.x, corner.x, static_cast<double>(step) / steps));
        z.push_back(std::lerp(from.z, corner.z, static_cast<double>(step) / steps));
    }
}

} // namespace jade::Path
