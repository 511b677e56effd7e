/*
 * Clips rectangles by their corners, and grows, transforms and ray-tests boxes held as a centre
 * and half-sizes.
 */
#include "platform/core/geometry.h"

#include <limits>

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float right = std::min(Max().x, other.Max().x);
    const float top = std::min(Max().y, other.Max().y);
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = Between(::Min(Min(), other.Min()), ::Max(Max(), other.Max()));
}

// Absolute axes add up the farthest reach of the corners whatever the signs: extents (2, 1, 1)
// turned 90 degrees about y become (1, 1, 2).
Bounds Bounds::Transformed(const Matrix& matrix) const {
    return {matrix.Point(center),
            Abs(matrix.x) * extents.x + Abs(matrix.y) * extents.y + Abs(matrix.z) * extents.z};
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = center[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            // A ray parallel to these two faces stays between them or misses; dividing by its
            // speed would be meaningless.
            if (std::abs(toCenter) > extents[axis]) return std::nullopt;
            continue;
        }
        // With the sign of the speed, minus is the face met first, in either direction of travel.
        const float reach = std::copysign(extents[axis], speed);
        enter = std::max(enter, (toCenter - reach) / speed);
        leave = std::min(leave, (toCenter + reach) / speed);
        if (enter > leave || leave < 0) return std::nullopt;
    }
    return enter;
}
