/*
 * Turns the elements of a plan into ground, props, zones and spots, applying them in written order
 * so that later shapes cover earlier ones. Growths come after that, because they look up the
 * finished terrain and keep clear of spots and planned props. Sorting for drawing comes last:
 * until then the planned props stand at the front of the list, and `hasRoomFor` counts on that.
 */
#include "mapgen/Layout.h"

#include "art/Noise.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <span>

namespace jade::mapgen {
namespace {

// Projects the point onto each stretch and keeps the shortest distance. For (4, 3) and a stretch
// from (0, 0) to (10, 0), `share` is 0.4 and the distance 3. The clamp stops at the ends of the
// stretch, and a line of one point gives a round spot.
double distanceToLine(Point point, const std::vector<Point>& line) {
    double nearest = glm::distance(point, line.front());
    for (size_t index = 1; index < line.size(); ++index) {
        const Point start = line[index - 1], way = line[index] - start;
        const double share = std::clamp(glm::dot(point - start, way) / glm::dot(way, way), 0.0, 1.0);
        nearest = std::min(nearest, glm::distance(point, start + way * share));
    }
    return nearest;
}

double cloud(Point point, double size, uint32_t seed) {
    return art::Noise{seed, 2}.at(point.x / size, point.y / size);
}

/// How far a point lies outside the shape of a step; negative inside.
std::function<double(Point)> shapeOf(const Source& step, Point mapSize, uint32_t seed) {
    // The larger overshoot of the two axes counts. For a box of 100 by 60 at the origin, (60, 0)
    // gives 10 and the centre gives -30.
    const auto outside = [](Area area, Point point) {
        const Point beyond = glm::abs(point - area.centre) - area.size / 2.0;
        return std::max(beyond.x, beyond.y);
    };
    if (step.name() == "box") return std::bind_front(outside, step.area());
    if (step.name() == "border")
        return [=, depth = step.number("depth")](Point point) {
            // With a depth of 100, a point 50 units in from the nearest edge gives -50 and so lies
            // inside.
            return -outside({{0, 0}, mapSize}, point) - depth;
        };
    if (step.name() == "oval")
        return [area = step.area()](Point point) {
            // The rim is where the scaled length is 0.5. The shorter side turns the rest into
            // world units, exact along the short axis and an estimate elsewhere.
            return (glm::length((point - area.centre) / area.size) - 0.5) *
                   std::min(area.size.x, area.size.y);
        };
    if (step.name() == "path")
        return [line = step.points("at"), width = step.number("width")](Point point) {
            return distanceToLine(point, line) - width / 2;
        };
    if (step.name() == "patches")
        return [seed, size = step.number("size"), level = step.number("level")](Point point) {
            // This is in units of noise, not of the world, so a `wobble` on patches shifts the
            // noise level.
            return cloud(point, size, seed) - level;
        };
    step.fail("unknown element");
}

} // namespace

Layout::Layout(const Source& plan, const Kit& kit)
    : cells(plan.point("cells")), terrain(size(), kit.ground(plan)), kit_(kit), grounds_{&kit.ground(plan)} {
    for (const Source& step : plan.children()) apply(step);
    if (spots.empty()) plan.fail("no module has an arrival point");

    plannedProps_ = props.size();
    // Seeds follow from the rank: rank 3 uses 49, 50 and so on, which leaves room for sixteen
    // growths before those of rank 4.
    for (const Ground* ground : grounds_)
        for (uint32_t seed = ground->rank * 16; const Growth& growth : ground->growths)
            grow(*ground, growth, ++seed);
    // Flat props come first, then the rest from north to south, so that nearer ones are drawn over
    // farther ones.
    std::ranges::stable_sort(props, {},
                             [](const Placed& each) { return std::pair(!each.prop->isFlat, -each.at.y); });
}

void Layout::apply(const Source& step) {
    if (step.name() == "put") {
        const auto choices = kit_.props(step);
        for (size_t index = 0; const Point place : step.points("at"))
            props.push_back({choices[index++ % choices.size()], place});
    } else if (step.name() == "row") {
        placeRow(step);
    } else if (step.name() == "safe") {
        safeZones.push_back(step.area());
    } else if (step.name() == "unsafe") {
        unsafeZones.push_back(step.area());
    } else if (step.name() == "clear") {
        std::ranges::copy(step.points("at"), std::back_inserter(spots));
    } else if (step.name() == "module") {
        // Effects need no room and no way to reach them. The first spot in plan order is where the
        // walk grid starts its flood.
        for (const Source& entity : step.children())
            if (entity.name() != "effect") spots.push_back(entity.point("at"));
    } else {
        layShape(step);
    }
}

void Layout::layShape(const Source& step) {
    constexpr double wobbleSize = 420;
    const Ground& ground = kit_.ground(step);
    const Ground* only = step.has("over") ? &kit_.ground(step, "over") : nullptr;
    // Shapes of one ground share their noise unless the plan gives them seeds.
    const auto seed = uint32_t(step.number("seed", ground.rank));
    const auto distance = shapeOf(step, size(), seed);
    const double wobble = step.number("wobble", 0);
    terrain.lay(ground, [&](Point corner, const Ground& present) {
        // With a wobble of 40 and a cloud value of 0.75, corners up to 20 units outside still
        // count.
        return (!only || only == &present) &&
               distance(corner) <= wobble * (2 * cloud(corner, wobbleSize, seed) - 1);
    });
    if (std::ranges::find(grounds_, &ground) == grounds_.end()) grounds_.push_back(&ground);
}

void Layout::placeRow(const Source& step) {
    const auto choices = kit_.props(step);
    const Point from = step.point("from"), way = step.point("to") - from;
    // A length of 100 with `every` at 30 rounds to 3 gaps, so 4 props, both ends included. At
    // least one gap keeps the division below valid.
    const long gaps = std::max(1L, std::lround(glm::length(way) / step.number("every")));
    for (long index = 0; index <= gaps; ++index)
        props.push_back({choices[index % choices.size()], glm::round(from + way * (double(index) / gaps))});
}

void Layout::grow(const Ground& ground, const Growth& growth, uint32_t seed) {
    constexpr double jitter = 0.7;
    const size_t firstGrown = props.size();
    uint32_t key = art::scramble(seed + cells.x * 1000);
    const auto random = [&key] { return art::unitRandom(++key); };
    // What stands just below the bottom edge still reaches into view.
    const Point from = -size() / 2.0 - Point(0, tileSide), to = size() / 2.0;
    for (int row = 0; from.y + row * growth.spacing < to.y; ++row)
        for (double x = from.x + row % 2 * growth.spacing / 2; x < to.x; x += growth.spacing) {
            // All four random draws come before the first `continue`, so a rejected candidate does
            // not change those after it. Braces fix the order of these two.
            const Point shift{random() - 0.5, random() - 0.5};
            const Point place =
                glm::round(Point(x, from.y + row * growth.spacing) + shift * jitter * growth.spacing);
            const Placed candidate{growth.props[size_t(random() * double(growth.props.size()))], place};
            if (random() >= growth.chance) continue;
            const auto [shown, depth] = terrain.at(place);
            if (shown != &ground || depth < growth.depth.x || depth > growth.depth.y) continue;
            // Only props of this same growth keep `apart` from each other; planned ones are left
            // to `hasRoomFor`.
            const auto isTooNear = [&](const Placed& other) {
                return glm::distance(other.at, place) < growth.apart;
            };
            if (hasRoomFor(candidate) &&
                std::ranges::none_of(std::span(props).subspan(firstGrown), isTooNear))
                props.push_back(candidate);
        }
}

bool Layout::hasRoomFor(const Placed& candidate) const {
    constexpr double elbowRoom = 64;
    const Area picture = candidate.prop->pictureAt(candidate.at);
    const auto isCrowded = [&](Point spot) {
        return !candidate.prop->isFlat && picture.contains(spot, elbowRoom);
    };
    // Pictures may overlap at their rims. With a planned picture 100 wide, the candidate's place
    // is refused within 34 of its centre, and the candidate's own centre within 66, if the other
    // axis agrees.
    const auto isTaken = [&](const Placed& planned) {
        const Area taken = planned.prop->pictureAt(planned.at);
        return taken.contains(candidate.at, -16) ||
               (!candidate.prop->isFlat && taken.contains(picture.centre, 16));
    };
    return std::ranges::none_of(spots, isCrowded) &&
           std::ranges::none_of(std::span(props).first(plannedProps_), isTaken);
}

} // namespace jade::mapgen
