#pragma once

#include <cstdint>
#include <unordered_map>

namespace jade {

class Literal;

enum GroundCode : std::int8_t {
    GROUND_OPEN = -1, ///< A cell that the map does not list.
    GROUND_WALL = 0,
    GROUND_TRANSPARENT = 1, ///< Behind something tall: whoever stands here is drawn at half opacity.
    GROUND_SAFE = 2,
    GROUND_TRANSPARENT_SAFE = 3,
};

/// A map's walls and zones. Positions are world units; cell (0, 0) has its centre at the origin.
class GroundGrid {
public:
    static constexpr int gridSize = 32;

    /// The column of an x, or the row of a z. A value half way goes to the positive side.
    static int cellOf(double position);
    static constexpr std::int64_t keyOf(int col, int row) { return col * std::int64_t{100000} + row; }

    static GroundGrid fromLiteral(const Literal& grounds);

    GroundCode atCell(int col, int row) const;
    GroundCode at(double x, double z) const { return atCell(cellOf(x), cellOf(z)); }

    bool isWall(double x, double z) const { return at(x, z) == GROUND_WALL; }
    bool isTransparent(double x, double z) const;
    bool isSafe(double x, double z) const;

private:
    std::unordered_map<std::int64_t, GroundCode> codes_;
};

} // namespace jade
