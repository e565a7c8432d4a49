#pragma once

#include "common/Motion.h"

/// The walk grid of the current scene, as far as steering needs it. The server plans the paths.
namespace jade::Path {

/// The centre of the cell that a point is in.
GroundPoint getCenterXz(GroundPoint point);
bool isWall(GroundPoint point);
/// The centre of the last cell before a wall, at most `max` steps of (dx, dz) cells on.
GroundPoint through(GroundPoint start, int dx, int dz, int max);

/// The points of a walk, for the map window. There is always the first.
struct Footprints {
    /// Adds a corner, and before it a point about every hundred units.
    void walkTo(GroundPoint corner);

    std::vector<double> x, z;
};

} // namespace jade::Path
