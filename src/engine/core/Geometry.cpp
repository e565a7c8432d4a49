/*
 * Computes inverses of affine maps and upright bounds of their images.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>

namespace jade {

Affine Affine::inverse() const {
    const float area = determinant();
    if (area == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine result{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area};
    // The inverse has to take the old origin back to zero: scale 2 with origin (6, 0) gives scale
    // 0.5 and origin (-3, 0).
    result.origin = -result.direction(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 center = (*this)(rect.center());
    const Vec2 half = rect.size() / 2.f;
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    return {center - reach, center + reach};
}

} // namespace jade
