/*
 * Builds triangle surfaces for the elements named ball, lathe, tube and slab and appends them to a
 * mesh. The first three describe themselves as a row of cross-sections, which one shared step
 * covers with a grid of vertices, joins into triangles and gives smooth normals; the slab writes
 * its own flat facets instead. Corners are moved by the placement before normals are taken, so
 * normals fit the placed shape. Triangles take the last material in the mesh, so that material has
 * to be added before the solid.
 */
#include "art/Solids.h"

#include "art/Recipe.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace jade::art {
namespace {

using glm::vec2, glm::vec3, glm::vec4;

constexpr float halfTurn = glm::pi<float>();

/// A cross-section: the ellipse through `centre + side` and `centre + front`.
struct Ring {
    // `side` and `front` are offsets from `centre`, so their lengths are the two radii and a zero
    // pair closes the surface to a point.
    vec3 centre, side, front;
    // Runs from 0 at the first ring to 1 at the last. It becomes the second texture coordinate and
    // the strength of the pleats.
    float along;
};

vec2 pairOf(Element& element, std::string_view attribute, vec2 fallback) {
    const auto numbers = element.numbers(attribute, 2);
    return numbers.empty() ? fallback : vec2(numbers[0], numbers[1]);
}

template <int size>
std::vector<glm::vec<size, float>> pointsOf(Element& element) {
    const auto numbers = element.numbers("points");
    // For groups of 2, six numbers make three points, while five or two are refused. Having at
    // least two points also keeps the later divisions by `size() - 1` from dividing by zero.
    if (numbers.size() < 2 * size || numbers.size() % size)
        throw Error(fmt::format("'points' needs two or more groups of {} numbers", size));
    std::vector<glm::vec<size, float>> points(numbers.size() / size);
    for (size_t index = 0; index < numbers.size(); ++index)
        points[index / size][index % size] = float(numbers[index]);
    return points;
}

/// More points, on a smooth curve through those given.
template <class Point>
std::vector<Point> rounded(const std::vector<Point>& points) {
    // Each gap yields three points and the last point is added once, so 4 points become 3 * 3 + 1
    // = 10.
    constexpr int steps = 3;
    if (points.size() == 2) return points;
    std::vector<Point> curve;
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        const Point from = points[index], to = points[index + 1];
        // The slope at a point is half the step between its two neighbours. At either end the
        // missing neighbour is replaced by the end point itself.
        const Point leaving = (to - points[index ? index - 1 : 0]) / 2.f;
        const Point arriving = (points[std::min(index + 2, points.size() - 1)] - from) / 2.f;
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            // A cubic through both points with those slopes. At t = 0 it gives `from` exactly, so
            // the curve passes through the points given.
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                            (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    curve.push_back(points.back());
    return curve;
}

vec3 unit(vec3 vector) {
    // The floor keeps a zero vector zero instead of dividing by zero, as happens where a facet has
    // no area.
    return vector / std::max(length(vector), 1e-9f);
}

/// Pushes a point of the unit circle out towards the square around it.
vec2 squared(vec2 point, float boxy) {
    if (boxy == 0) return point;
    // With `boxy` 1 the exponent is 0.1, so 0.5 becomes about 0.93. Such a power also magnifies
    // rounding errors: 1e-7 would become 0.2 and leave a ball's pole open, hence the small amount
    // taken off first.
    return sign(point) * pow(glm::max(abs(point) - 1e-6f, 0.f), vec2(1 - 0.9f * boxy));
}

class Builder {
public:
    Builder(Mesh& mesh, Element& element, const glm::mat4& placement)
        : mesh_(mesh), element_(element), placement_(placement) {}

    void ball() {
        element_.required("r");
        const auto r = element_.numbers("r", 3);
        // Degrees from the +y pole to the -y pole, so 0 to 90 gives the upper half.
        const vec2 span = pairOf(element_, "span", {0, 180}) * halfTurn / 180.f;
        const float boxy = float(element_.number("boxy", 0));
        // Pole to pole is half a turn, so about half the sides of a full circle are enough.
        const int steps = sidesFor(float(std::ranges::max(r))) / 2 + 1;
        std::vector<Ring> rings;
        for (int step = 0; step <= steps; ++step) {
            const float along = float(step) / float(steps), angle = glm::mix(span.x, span.y, along);
            const vec2 edge = squared({std::sin(angle), std::cos(angle)}, boxy);
            // The sine gives the ring's radius and the cosine its height. `boxy` shapes this
            // outline here and the cross-section again in `skin`.
            rings.push_back({{0, edge.y * r[1], 0}, {edge.x * r[0], 0, 0}, {0, 0, edge.x * r[2]}, along});
        }
        skin(rings);
    }

    void lathe() {
        const auto profile = rounded(pointsOf<2>(element_));
        const vec2 sweep = pairOf(element_, "sweep", vec2(0));
        std::vector<Ring> rings;
        for (const vec2 point : profile) {
            const float along = float(rings.size()) / float(profile.size() - 1);
            // The shift grows with the square of the way along: halfway it is a quarter of
            // `sweep`, and the first ring stays put.
            const vec2 shift = sweep * along * along;
            rings.push_back({{shift.x, point.y, shift.y}, {point.x, 0, 0}, {0, 0, point.x}, along});
        }
        skin(rings);
    }

    void tube() {
        // Each point is x, y, z and a radius, and the radius is smoothed together with the
        // position.
        const auto spine = rounded(pointsOf<4>(element_));
        const float flat = float(element_.number("flat", 1));
        std::vector<Ring> rings;
        // Slightly off the x axis, so that a tube heading exactly along x still leaves something
        // after the projection below.
        vec3 side(1, 0.01f, 0.02f);
        for (size_t index = 0; index < spine.size(); ++index) {
            const vec3 heading =
                unit(spine[std::min(index + 1, spine.size() - 1)] - spine[index ? index - 1 : 0]);
            // Carrying the last ring's side over and removing only its part along the new heading
            // keeps the surface from twisting between rings.
            side = unit(side - heading * dot(side, heading));
            const vec3 centre = spine[index], front = glm::cross(heading, side) * flat;
            // Smoothing can overshoot below zero between a thick and a thin point, so the radius
            // is clamped.
            const float r = std::max(0.f, spine[index].w), along = float(index) / float(spine.size() - 1);
            const auto addRing = [&](float ahead) {
                // Places the ring on a ball of radius `r`: 0.7 ahead leaves a radius of 0.71 r,
                // and 1 ahead leaves none, which closes the end.
                const float radius = r * std::sqrt(1 - ahead * ahead);
                rings.push_back({centre + heading * r * ahead, side * radius, front * radius, along});
            };
            // The rings must follow the direction of travel, as `skin` joins each to the next. The
            // rounded caps add two rings at either end.
            if (index == 0) addRing(-1), addRing(-0.7f);
            addRing(0);
            if (index + 1 == spine.size()) addRing(0.7f), addRing(1);
        }
        skin(rings);
    }

    /// Flat facets from the first point, which is raised on both faces, to the outline that the others make.
    void slab() {
        const auto points = pointsOf<2>(element_);
        const float thick = float(element_.number("thick", 1));
        for (const float face : {thick / 2, -thick / 2})
            for (size_t index = 1; index < points.size(); ++index) {
                const vec3 hub = placed({points[0], face}), from = placed({points[index], 0});
                // Wraps round the outline without touching the hub: with four points, index 3
                // gives 3 % 3 + 1 = 1.
                const vec3 to = placed({points[index % (points.size() - 1) + 1], 0});
                const vec3 normal = unit(glm::cross(from - hub, to - hub));
                // Corners are not shared between facets, since each facet needs its own normal to
                // look flat.
                const int first = int(mesh_.vertices.size());
                mesh_.vertices.insert(
                    mesh_.vertices.end(),
                    {{hub, normal, {0.5f, 0}}, {from, normal, {0, 1}}, {to, normal, {1, 1}}});
                addTriangle(first, first + 1, first + 2);
            }
    }

private:
    vec3 placed(vec3 point) const { return placement_ * vec4(point, 1); }

    /// Enough for a circle of this radius to look round.
    int sidesFor(float radius) const {
        // The second column of the placement supplies the scale. Radius 4 at scale 1 gives
        // int(3.2) * 4 = 12 sides; the limits are 8 and 32.
        return 4 *
               std::clamp(int(1.6f + 0.8f * std::sqrt(std::abs(radius) * length(vec3(placement_[1])))), 2, 8);
    }

    void addTriangle(int a, int b, int c) {
        mesh_.triangles.push_back({{a, b, c}, int(mesh_.materials.size()) - 1});
    }

    /// Stretches a surface over the rings, or over the part of them that `arc` names.
    void skin(const std::vector<Ring>& rings) {
        const vec2 arc = pairOf(element_, "arc", {-180, 180}), pleats = pairOf(element_, "pleats", vec2(0));
        const float boxy = float(element_.number("boxy", 0));
        float widest = 0;
        for (const Ring& ring : rings) widest = std::max({widest, length(ring.side), length(ring.front)});
        // All rings get the same number of columns, chosen for the widest. Each pleat needs at
        // least four columns to show its crest and trough.
        const int sides = std::max(sidesFor(widest), int(pleats.x) * 4), first = int(mesh_.vertices.size());
        // One column more than there are sides: on a closed surface the first and last coincide
        // but carry texture coordinates 0 and 1.
        for (int column = 0; column <= sides; ++column) {
            const float round = float(column) / float(sides),
                        angle = glm::radians(glm::mix(arc.x, arc.y, round));
            const vec2 outward = squared({std::sin(angle), std::cos(angle)}, boxy);
            // Scaled by `along` below, so the first ring is smooth and the last has the full
            // depth: a depth of 0.1 swings its radius between 0.9 and 1.1.
            const float fold = pleats.y * std::cos(round * pleats.x * 2 * halfTurn);
            // Rings vary fastest within a column. `joinGrid` computes its indices from this order.
            for (const auto& [centre, side, front, along] : rings)
                mesh_.vertices.push_back(
                    {placed(centre + (side * outward.x + front * outward.y) * (1 + fold * along)),
                     vec3(0),
                     {round, along}});
        }
        joinGrid(first, sides, int(rings.size()), arc.y - arc.x == 360);
    }

    /// Makes triangles and smooth normals for vertices that were added column by column.
    void joinGrid(int first, int sides, int rows, bool isClosed) {
        const auto at = [&](int column, int row) -> Mesh::Vertex& {
            return mesh_.vertices[first + column * rows + row];
        };
        for (int column = 0; column < sides; ++column)
            for (int row = 0; row + 1 < rows; ++row) {
                // `a` and `b` are neighbours in the same ring, and adding 1 to either moves to the
                // next ring.
                const int a = first + column * rows + row, b = a + rows;
                addTriangle(a, b, b + 1);
                addTriangle(a, b + 1, a + 1);
                // The cross product of the diagonals still gives a direction where one edge
                // shrinks to a point, as at a ball's pole.
                const vec3 normal =
                    unit(glm::cross(at(column + 1, row + 1).position - at(column, row).position,
                                    at(column, row + 1).position - at(column + 1, row).position));
                for (const int corner : {a, a + 1, b, b + 1}) mesh_.vertices[corner].normal += normal;
            }
        for (int row = 0; row < rows; ++row) {
            // Both copies of the seam receive the sum of their normals, or a crease would show
            // there. This has to happen before the row is scaled to unit length.
            if (isClosed) at(sides, row).normal = at(0, row).normal += at(sides, row).normal;
            for (int column = 0; column <= sides; ++column)
                at(column, row).normal = unit(at(column, row).normal);
        }
    }

    Mesh& mesh_;
    Element& element_;
    // Held by reference, like the mesh and element, so a builder must not outlive the call that
    // made it.
    const glm::mat4& placement_;
};

} // namespace

bool addSolid(Mesh& mesh, Element& element, const glm::mat4& placement) {
    constexpr std::pair<std::string_view, void (Builder::*)()> solids[] = {{"ball", &Builder::ball},
                                                                           {"lathe", &Builder::lathe},
                                                                           {"tube", &Builder::tube},
                                                                           {"slab", &Builder::slab}};
    for (const auto& [name, build] : solids) {
        if (name != element.name()) continue;
        (Builder(mesh, element, placement).*build)();
        return true;
    }
    // Reached without building anything, so the mesh is unchanged.
    return false;
}

} // namespace jade::art
