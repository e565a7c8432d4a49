/*
 * Works out once which cells of a map can be reached on foot, and answers questions about places
 * and ways from that grid. The constructor floods the ground from arrival point 1, and every later
 * query reads the result without changing it. Paths come from a search over cells, whose result is
 * then pulled straight with the same probing walk that reach uses.
 */
#include "practice/world/Terrain.h"

#include "common/MapModule.h"
#include "engine/core/Random.h"

#include <queue>

namespace jade::practice {
namespace {

constexpr double cellSize = GroundGrid::gridSize;
/// A straight walk is tested for walls at steps of this length.
constexpr double probeStep = cellSize / 4;
constexpr int attemptsAtAFreePoint = 8;

} // namespace

// Cells run from minus to plus the half extents, so the index of the last corner plus one is the
// size of the grid. The half extents must be initialised before free_, because indexOf reads them.
Terrain::Terrain(const MapModule& map)
    : halfWidth_(map.cellWidth / 2 - 1), halfHeight_(map.cellHeight / 2 - 1),
      free_(indexOf({halfWidth_, halfHeight_}) + 1) {
    const MapArrival* entrance = map.findArrival("1");
    ensure(entrance, "the map has no arrival point 1");
    std::vector<Cell> open{cellOf({entrance->x, entrance->y})};
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        // The bounds are tested before the ground is read. Cells already marked are skipped, which
        // is what ends the flood.
        if (!contains(cell) || isFree(cell) || map.grounds.atCell(cell.col, cell.row) == GROUND_WALL)
            continue;
        free_[indexOf(cell)] = true;
        for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) open.push_back(cell + step);
    }
    ensure(isFree(Point{entrance->x, entrance->y}), "the map's arrival point 1 is in a wall");
}

Terrain::Cell Terrain::cellOf(Point point) {
    return {GroundGrid::cellOf(point.x), GroundGrid::cellOf(point.z)};
}

Point Terrain::centreOf(Cell cell) {
    return Point::of(cell.col, cell.row) * cellSize;
}

bool Terrain::contains(Cell cell) const {
    return std::abs(cell.col) <= halfWidth_ && std::abs(cell.row) <= halfHeight_;
}

std::size_t Terrain::indexOf(Cell cell) const {
    // With half extents 2 and 1 a row has 5 cells: cell (-2, -1) gets index 0, and cell (2, 1)
    // gets 2 * 5 + 2 + 2 = 14.
    const int index = (cell.row + halfHeight_) * (2 * halfWidth_ + 1) + cell.col + halfWidth_;
    return static_cast<std::size_t>(index);
}

Point Terrain::nearestFree(Point point) const {
    const Point corner = centreOf({halfWidth_, halfHeight_});
    // A point off the map is first pulled to the outermost cell centres, so that the rings start
    // inside the grid.
    point = {std::clamp(point.x, -corner.x, corner.x), std::clamp(point.z, -corner.z, corner.z)};
    if (isFree(point)) return point;

    std::optional<Point> best;
    const auto consider = [&](Cell offset) {
        const Cell cell = cellOf(point) + offset;
        if (isFree(cell) && (!best || distance(centreOf(cell), point) < distance(*best, point)))
            best = centreOf(cell);
    };
    // Square rings grow until one holds a free cell, and the closest centre in that ring wins. The
    // loop ends because the constructor made sure that at least one cell is free.
    for (int ring = 1; !best; ++ring)
        for (int along = -ring; along <= ring; ++along)
            for (const Cell offset : {Cell{along, ring}, {along, -ring}, {ring, along}, {-ring, along}})
                consider(offset);
    return *best;
}

Point Terrain::randomPoint(Point centre, Point size) const {
    Random& random = Random::instance();
    for (int attempt = 0; attempt < attemptsAtAFreePoint; ++attempt) {
        const Point point =
            centre + Point{(random.fraction() - 0.5) * size.x, (random.fraction() - 0.5) * size.z};
        if (isFree(point)) return point;
    }
    // After the failed attempts the size no longer counts, so this point may lie outside the
    // rectangle.
    return nearestFree(centre);
}

Point Terrain::reach(Point from, Point to) const {
    // Rounding up keeps each step no longer than probeStep: a distance of 2.5 probe steps is
    // walked in 3 equal ones. Equal points give no steps at all.
    const double steps = std::ceil(distance(from, to) / probeStep);
    Point last = from;
    for (double step = 1; step <= steps; ++step) {
        const Point next = from + (to - from) * (step / steps);
        if (!isFree(next)) return last;
        last = next;
    }
    // Returns the very point asked for, not the last computed one, because isClear compares for
    // equality and rounding could spoil that.
    return to;
}

std::deque<Point> Terrain::findPath(Point from, Point to) const {
    to = nearestFree(to);
    if (from == to) return {};
    if (isClear(from, to)) return {to};

    std::vector<Point> cells = search(cellOf(nearestFree(from)), cellOf(to));
    cells.push_back(to);
    std::deque<Point> corners;
    // A cell becomes a corner only when the cell after it cannot be reached straight from the last
    // corner. Cells along an open stretch are thus dropped.
    for (std::size_t index = 0; index + 1 < cells.size(); ++index)
        if (!isClear(corners.empty() ? from : corners.back(), cells[index + 1]))
            corners.push_back(cells[index]);
    corners.push_back(to);
    return corners;
}

/// A*, from the goal outwards, so that following the links gives the cells in walking order.
std::vector<Point> Terrain::search(Cell start, Cell goal) const {
    struct Candidate {
        double estimate, cost;
        Cell cell, towardsGoal;
        // The queue yields its greatest element, so the comparison is reversed to get the lowest
        // estimate first.
        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };
    constexpr std::array<Cell, 8> steps{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

    std::vector<std::optional<Cell>> links(free_.size());
    std::priority_queue<Candidate> open;
    open.push({0, 0, goal, goal});
    while (!open.empty() && !links[indexOf(start)]) {
        const auto [estimate, cost, cell, towardsGoal] = open.top();
        open.pop();
        // A cell can be queued several times at different costs. The first one taken out settles
        // its link, and the rest are ignored.
        if (links[indexOf(cell)]) continue;
        links[indexOf(cell)] = towardsGoal;
        for (const Cell step : steps) {
            const Cell next = cell + step;
            // A diagonal step needs both cells beside it free. For a straight step these two are
            // the cell itself and the next one, so nothing more is asked.
            const bool cutsCorner = !isFree(Cell{next.col, cell.row}) || !isFree(Cell{cell.col, next.row});
            if (!isFree(next) || cutsCorner || links[indexOf(next)]) continue;
            const double total = cost + centreOf(step).length();
            open.push({total + distance(centreOf(next), centreOf(start)), total, next, cell});
        }
    }

    std::vector<Point> cells{centreOf(start)};
    for (Cell cell = start; cell != goal; cells.push_back(centreOf(cell)))
        cell = links[indexOf(cell)].value();
    return cells;
}

} // namespace jade::practice
