/*
 * Turns world positions into cells and looks their codes up in a sparse map that fromLiteral
 * fills. Positions pass through cellOf and keyOf, and a cell that was not listed reads as
 * GROUND_OPEN. isTransparent and isSafe accept two codes each, because one cell can be both.
 */
#include "common/GroundGrid.h"

#include "utils/Row.h"

#include <cmath>

namespace jade {

int GroundGrid::cellOf(double position) {
    // Rows past this would share their keys with the next column's. It also catches a position that is NaN.
    constexpr int farthest = 49999;
    // Adding a half puts the borders midway between cell centres: 16 gives floor(1.0) = 1, while
    // -16 gives 0.
    const double cell = std::floor(position / gridSize + 0.5);
    return std::abs(cell) < farthest ? static_cast<int>(cell) : cell < 0 ? -farthest : farthest;
}

GroundGrid GroundGrid::fromLiteral(const Literal& grounds) {
    if (!grounds.isTable()) grounds.failExpecting("a table");
    GroundGrid grid;
    grid.codes_.reserve(grounds.entries().size());
    for (const auto& [key, code] : grounds.entries()) grid.codes_[key.integer()] = readAs<GroundCode>(code);
    return grid;
}

GroundCode GroundGrid::atCell(int col, int row) const {
    const auto found = codes_.find(keyOf(col, row));
    return found == codes_.end() ? GROUND_OPEN : found->second;
}

bool GroundGrid::isTransparent(double x, double z) const {
    const GroundCode code = at(x, z);
    return code == GROUND_TRANSPARENT || code == GROUND_TRANSPARENT_SAFE;
}

bool GroundGrid::isSafe(double x, double z) const {
    const GroundCode code = at(x, z);
    return code == GROUND_SAFE || code == GROUND_TRANSPARENT_SAFE;
}

} // namespace jade
