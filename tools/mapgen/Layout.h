#pragma once

#include "mapgen/Terrain.h"

namespace jade::mapgen {

inline constexpr int cellSide = 32;

struct Placed {
    const Prop* prop;
    Point at;
};

/// What a plan puts on the ground. All the modules of the plan share it.
class Layout {
public:
    Layout(const Source& plan, const Kit& kit);

    Point size() const { return Point(cells) * double(cellSide); }

    glm::ivec2 cells;
    Terrain terrain;
    std::vector<Placed> props; ///< In drawing order.
    std::vector<Area> safeZones;
    /// Ground where fighting goes on, though a safe zone takes it in.
    std::vector<Area> unsafeZones;
    /// Where figures appear. Nothing grows there, and each must be reachable from the first.
    std::vector<Point> spots;

private:
    void apply(const Source& step);
    void layShape(const Source& step);
    void placeRow(const Source& step);
    void grow(const Ground& ground, const Growth& growth, uint32_t seed);
    bool hasRoomFor(const Placed& candidate) const;

    const Kit& kit_;
    std::vector<const Ground*> grounds_;
    size_t plannedProps_ = 0;
};

} // namespace jade::mapgen
