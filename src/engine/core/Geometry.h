#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <limits>
#include <numbers>

namespace jade {

/// A point or a size. In nodes, on the canvas and in the world alike, x runs right and y runs up.
using Vec2 = glm::vec2;

inline constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

/// Indexes a Vec2.
enum Axis { Horizontal, Vertical };

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect everything() {
        constexpr float far = std::numeric_limits<float>::max() / 4;
        return {Vec2(-far), Vec2(far)};
    }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    /// The point at the given fractions of the width and the height.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    float total(Axis axis) const { return axis == Horizontal ? left + right : top + bottom; }
    bool operator==(const Insets&) const = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    /// This after `first`.
    Affine operator*(const Affine& first) const {
        return {direction(first.xAxis), direction(first.yAxis), (*this)(first.origin)};
    }
    float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    bool isAxisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }
    /// With a scale of zero there is no inverse; the result then takes every point to the origin.
    Affine inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

} // namespace jade
