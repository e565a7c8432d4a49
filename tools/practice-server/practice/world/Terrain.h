#pragma once

#include "practice/world/Point.h"

#include <deque>
#include <optional>
#include <vector>

namespace jade {
struct MapModule;
}

namespace jade::practice {

/// Where one can walk on a map. Ground that cannot be reached from its first arrival point counts as wall, so
/// there is a way between any two free points.
class Terrain {
public:
    explicit Terrain(const MapModule& map);

    bool isFree(Point point) const { return isFree(cellOf(point)); }
    /// The point itself when it is free.
    Point nearestFree(Point point) const;
    /// A free point in the rectangle of this size around the centre, or else near it.
    Point randomPoint(Point centre, Point size) const;
    /// How far a straight walk gets before a wall stops it.
    Point reach(Point from, Point to) const;
    /// The corners of a short way to the free point nearest to `to`, without the start.
    std::deque<Point> findPath(Point from, Point to) const;

private:
    struct Cell {
        int col = 0, row = 0;
        Cell operator+(Cell step) const { return {col + step.col, row + step.row}; }
        bool operator==(const Cell&) const = default;
    };

    static Cell cellOf(Point point);
    static Point centreOf(Cell cell);
    bool contains(Cell cell) const;
    std::size_t indexOf(Cell cell) const;
    bool isFree(Cell cell) const { return contains(cell) && free_[indexOf(cell)]; }
    bool isClear(Point from, Point to) const { return reach(from, to) == to; }
    std::vector<Point> search(Cell start, Cell goal) const;

    int halfWidth_, halfHeight_; ///< In cells.
    std::vector<char> free_;
};

} // namespace jade::practice
