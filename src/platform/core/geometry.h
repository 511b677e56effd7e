#pragma once

#include <optional>

#include "platform/core/math.h"

/// A rectangle from its lower-left corner; y grows upward.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    /// With that margin added on every side.
    constexpr Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    /// What both cover; no width or no height when they do not meet.
    Rect Intersection(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward;  ///< Of length 1.

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half its size.

    static constexpr Bounds OfSize(Vec3 center, Vec3 size) { return {center, size / 2}; }
    static constexpr Bounds Between(Vec3 min, Vec3 max) {
        return {(min + max) / 2, (max - min) / 2};
    }

    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    constexpr Vec3 Size() const { return extents * 2; }

    /// Edges count as inside.
    bool Contains(Vec3 p) const { return ContainsFlat(p) && std::abs(p.y - center.y) <= extents.y; }
    /// In x and z alone; edges count as inside.
    bool ContainsFlat(Vec3 p) const {
        return std::abs(p.x - center.x) <= extents.x && std::abs(p.z - center.z) <= extents.z;
    }

    /// With that margin added on every side.
    constexpr Bounds Grown(float margin) const { return {center, extents + Vec3::One * margin}; }
    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, {}}); }
    void Encapsulate(const Bounds& other);

    /// The box along the axes that holds this one after the transform.
    Bounds Transformed(const Matrix& matrix) const;

    /// How far along the ray it enters the box: negative when it starts inside, nothing on a miss.
    std::optional<float> Intersect(const Ray& ray) const;
};
