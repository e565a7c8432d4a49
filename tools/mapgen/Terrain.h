#pragma once

#include "mapgen/Kit.h"

#include <array>
#include <functional>

namespace jade::mapgen {

inline constexpr int tileSide = 128;
/// Textures, and the raggedness of edges, repeat after two tiles.
inline constexpr int textureSide = 2 * tileSide;

/// A ground at one point.
struct Layer {
    const Ground* ground = nullptr;
    double depth = -1; ///< From -1, well outside it, to 1, well inside.
};

/// One square of ground. Its look follows from these members alone, so that all maps share a few hundred.
struct Tile {
    std::array<const Ground*, 4> corners; ///< Top left, top right, bottom left, bottom right.
    int quarter;                          ///< Of the texture, in the same order.

    bool isPlain() const;
    std::string id() const;
    /// The grounds at a point in pixels from the top left, the lowest first. The walk grid goes by these too,
    /// which is why it agrees with the picture.
    std::vector<Layer> layersAt(double x, double y) const;
    art::Image paint() const;
};

/// The ground of a map, given at the corners of its tiles. Tile (0, 0) has its bottom left at the origin.
class Terrain {
public:
    Terrain(Point size, const Ground& base);

    /// Lays `ground` at every corner that `isInside` accepts, given what lies there so far.
    void lay(const Ground& ground, const std::function<bool(Point, const Ground&)>& isInside);

    /// The tiles from -reach up to, but without, reach cover the map. Both numbers are even.
    glm::ivec2 reach() const { return reach_; }
    Tile tile(int column, int row) const;
    /// The ground that shows at a point, and how far that is from any other.
    Layer at(Point point) const;

private:
    size_t indexOf(int column, int row) const;

    glm::ivec2 reach_;
    std::vector<const Ground*> corners_;
};

} // namespace jade::mapgen
