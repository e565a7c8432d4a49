/*
 * Works out which cells a figure can walk on and which codes they get. Solid ground comes first,
 * then props, then zones, and last a flood from the first spot, which needs the finished blocks. A
 * spot that the flood misses makes the constructor throw.
 */
#include "mapgen/WalkGrid.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace jade::mapgen {
namespace {

glm::ivec2 cellOf(Point point) {
    // Cells are centred on multiples of 32, so 15 falls in cell 0 and 16 in cell 1.
    return glm::floor(point / double(cellSide) + 0.5);
}

} // namespace

WalkGrid::WalkGrid(const Layout& layout)
    : reach_(layout.cells / 2), cells_(size_t(2 * reach_.x + 1) * (2 * reach_.y + 1)) {
    forEachCell({{0, 0}, layout.size()}, [&](Cell& cell, Point centre) {
        cell.isBlocked = layout.terrain.at(centre).ground->isSolid;
    });
    for (const Placed& placed : layout.props) stamp(placed);
    for (const Area& zone : layout.safeZones)
        forEachCell(zone, [](Cell& cell, Point) { cell.isSafe = true; });
    // Runs after the safe zones, so that unsafe ground wins where they overlap.
    for (const Area& zone : layout.unsafeZones)
        forEachCell(zone, [](Cell& cell, Point) { cell.isSafe = false; });

    flood(cellOf(layout.spots.front()));
    std::string unreached;
    for (const Point spot : layout.spots)
        if (!cells_.at(indexOf(cellOf(spot))).isReached) unreached += fmt::format(" ({} {})", spot.x, spot.y);
    if (!unreached.empty()) throw std::runtime_error("nobody can walk to" + unreached);
}

std::optional<int> WalkGrid::codeAt(int column, int row) const {
    constexpr int wall = 0, transparent = 1, safe = 2;
    const Cell& cell = cells_.at(indexOf({column, row}));
    // Open ground that the flood could not reach counts as wall too. Of the rest, plain cells have
    // no code, and a cell both hidden and safe gets 3.
    if (!cell.isReached) return wall;
    if (!cell.isHidden && !cell.isSafe) return std::nullopt;
    return (cell.isHidden ? transparent : 0) | (cell.isSafe ? safe : 0);
}

size_t WalkGrid::indexOf(glm::ivec2 cell) const {
    return size_t(cell.y + reach_.y) * (2 * reach_.x + 1) + (cell.x + reach_.x);
}

void WalkGrid::forEachCell(const Area& area, const std::function<void(Cell&, Point)>& visit) {
    // Clipping to the grid leaves nothing to visit for an area wholly outside.
    const glm::ivec2 first = glm::max(cellOf(area.centre - area.size / 2.0), -reach_);
    const glm::ivec2 last = glm::min(cellOf(area.centre + area.size / 2.0), reach_);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            visit(cells_[indexOf({column, row})], Point(column, row) * double(cellSide));
}

void WalkGrid::stamp(const Placed& placed) {
    // Figures are drawn over every prop, so one whose waist would be behind a prop is drawn faint.
    constexpr Point waist{0, 30};
    const Prop& prop = *placed.prop;
    // A deck opens cells blocked by the ground or by props stamped earlier. It comes before the
    // prop's own blocks, which may close some again, and before the return, so flat props can have
    // one.
    if (prop.deck.x > 0)
        forEachCell({placed.at, prop.deck}, [](Cell& cell, Point) { cell.isBlocked = false; });
    if (prop.isFlat) return;
    forEachCell(prop.pictureAt(placed.at), [&](Cell& cell, Point centre) {
        cell.isBlocked |= prop.blocks(placed.at, centre);
        // Only cells north of the prop's place can be behind it.
        cell.isHidden |= centre.y > placed.at.y && prop.covers(placed.at, centre + waist);
    });
}

void WalkGrid::flood(glm::ivec2 start) {
    for (std::vector<glm::ivec2> open{start}; !open.empty();) {
        const glm::ivec2 place = open.back();
        open.pop_back();
        // The outermost ring is never entered, so it stays wall and the steps below cannot leave
        // the grid.
        if (std::abs(place.x) >= reach_.x || std::abs(place.y) >= reach_.y) continue;
        Cell& cell = cells_[indexOf(place)];
        // A cell may be waiting several times; skipping reached ones makes the loop end.
        if (cell.isBlocked || cell.isReached) continue;
        cell.isReached = true;
        for (const glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}})
            open.push_back(place + step);
    }
}

} // namespace jade::mapgen
