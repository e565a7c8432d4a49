#pragma once

#include "mapgen/Layout.h"

#include <map>

namespace jade::mapgen {

/// The ground of a layout, with all that lies flat on it, as one picture of the whole map, cut from its top
/// left into squares. The squares of the last row and column are what is left, so they can be smaller.
class GroundPicture {
public:
    static constexpr int pieceSide = 2048;

    explicit GroundPicture(const Layout& layout);

    /// Columns and rows.
    glm::ivec2 pieces() const { return pieces_; }
    /// Where a square lies, in world units.
    Area pieceAt(int column, int row) const;
    art::Image paint(int column, int row);

private:
    const art::Image& tileAt(int column, int row);

    const Layout& layout_;
    glm::ivec2 pieces_;
    art::Image plain_{tileSide, tileSide};
    /// The tiles where grounds meet, painted once.
    std::map<std::string, art::Image> blends_;
};

} // namespace jade::mapgen
