#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>

// Space is left-handed: x right, y up, z forward. A yaw of +90 degrees turns +z to +x.

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

constexpr float Clamp(float v, float low, float high) {
    return v < low ? low : (v > high ? high : v);
}

constexpr float Clamp01(float v) {
    return Clamp(v, 0, 1);
}

/// From a to b by t, which is clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep);

/// The shortest signed turn between two angles in degrees, -180..180.
float DeltaAngle(float from, float to);

/// Halves go to the even neighbour. These three saturate at the ends of int; NaN gives 0.
int RoundToInt(double v);
int FloorToInt(double v);
int CeilToInt(double v);

/// a + b, or the nearest end of int when that lies outside it.
constexpr int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<long long>(0LL + a + b, INT_MIN, INT_MAX));
}

/// The entry at index, or the nearest end of the table when the index lies outside it.
constexpr decltype(auto) ClampedAt(const auto& table, int index) {
    return table[std::clamp(index, 0, static_cast<int>(std::size(table)) - 1)];
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec2 ClampedTo(float length) const;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vec3 Zero, One, Right, Up, Down, Forward;

    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator/(Vec3 o) const { return {x / o.x, y / o.y, z / o.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float k) { return *this = *this * k; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }

    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec3{};
    }

    /// On the ground: the same x and z at height 0.
    constexpr Vec3 Flat() const { return {x, 0, z}; }
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Down{0, -1, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1};

constexpr Vec3 operator*(float k, Vec3 v) {
    return v * k;
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

inline Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

/// The distance on the ground, heights ignored.
inline float FlatDistance(Vec3 a, Vec3 b) {
    return (a - b).Flat().Length();
}

constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Turns the unit vector a towards the unit vector b by the fraction t of the angle between them.
Vec3 Slerp(Vec3 a, Vec3 b, float t);

namespace VecExt {

struct Components {
    std::optional<float> x, y, z;
};

/// v with the given components replaced: `With(position, {.y = 0.12f})`.
constexpr Vec3 With(Vec3 v, Components given) {
    return {given.x.value_or(v.x), given.y.value_or(v.y), given.z.value_or(v.z)};
}

}  // namespace VecExt

/// A rotation; the identity by default. Angles are degrees.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// About z, then x, then y.
    static Quat Euler(float x, float y, float z);
    static Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat Yaw(float degrees) { return AngleAxis(degrees, Vec3::Up); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Turns +z to forward. The identity when forward is zero.
    static Quat Look(Vec3 forward, Vec3 up = Vec3::Up);
    /// The shortest rotation from one direction to another.
    static Quat FromTo(Vec3 from, Vec3 to);

    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    /// The heading of the rotated +z about the vertical axis, 0..360.
    float YawDegrees() const;

    /// First o, then this.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }

    constexpr bool operator==(const Quat&) const = default;
};

/// Along the shorter arc; t is clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);

/// An affine transform: the images of the three axes and of the origin. It may shear and mirror.
struct Matrix {
    Vec3 x = Vec3::Right;
    Vec3 y = Vec3::Up;
    Vec3 z = Vec3::Forward;
    Vec3 origin;

    /// Scales, then rotates, then moves.
    static Matrix Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3::One);

    constexpr Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
    /// Negative when the transform mirrors.
    constexpr float Determinant() const { return Dot(x, Cross(y, z)); }
    /// The identity for a transform that flattens space.
    Matrix Inverse() const;

    /// First o, then this.
    constexpr Matrix operator*(const Matrix& o) const {
        return {Vector(o.x), Vector(o.y), Vector(o.z), Point(o.origin)};
    }
};
