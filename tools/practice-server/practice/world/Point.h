#pragma once

#include <cmath>

namespace jade::practice {

/// A point of the ground, or a step over it, in world units.
struct Point {
    double x = 0, z = 0;

    static Point of(auto x, auto z) { return {static_cast<double>(x), static_cast<double>(z)}; }

    double length() const { return std::hypot(x, z); }
    /// The step of this length in the same direction. No step at all counts as one to the right.
    Point scaledTo(double size) const { return length() == 0 ? Point{size, 0} : *this * (size / length()); }
    double dot(Point other) const { return x * other.x + z * other.z; }

    Point operator+(Point other) const { return {x + other.x, z + other.z}; }
    Point operator-(Point other) const { return {x - other.x, z - other.z}; }
    Point operator*(double factor) const { return {x * factor, z * factor}; }
    bool operator==(const Point&) const = default;
};

inline double distance(Point a, Point b) {
    return (a - b).length();
}

/// A point of the whole world.
struct Location {
    int mapId = 0;
    Point point;
};

} // namespace jade::practice
