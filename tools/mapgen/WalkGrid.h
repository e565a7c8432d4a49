#pragma once

#include "mapgen/Layout.h"

#include <optional>

namespace jade::mapgen {

/// The walls and zones of a layout, worked out from what is drawn. What cannot be walked to is wall.
class WalkGrid {
public:
    /// Throws when one of the layout's spots cannot be reached.
    explicit WalkGrid(const Layout& layout);

    /// The cells from -reach to reach lie on the map; the outermost are walls.
    glm::ivec2 reach() const { return reach_; }
    /// A map file's ground code; none for open ground.
    std::optional<int> codeAt(int column, int row) const;

private:
    struct Cell {
        bool isBlocked = false, isHidden = false, isSafe = false, isReached = false;
    };

    size_t indexOf(glm::ivec2 cell) const;
    void forEachCell(const Area& area, const std::function<void(Cell&, Point)>& visit);
    void stamp(const Placed& placed);
    void flood(glm::ivec2 start);

    glm::ivec2 reach_;
    std::vector<Cell> cells_;
};

} // namespace jade::mapgen
