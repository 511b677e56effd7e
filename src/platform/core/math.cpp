/*
 * Does the heavier vector, angle, rotation and matrix work, leaving much of the quaternion and
 * matrix arithmetic to GLM. Values cross over through ToGlm and FromGlm. Cases where the general
 * formula breaks down, such as opposite directions or a transform that flattens space, are caught
 * before it runs. Callers pass degrees; radians appear only inside.
 */
#include "platform/core/math.h"

#include <climits>
#include <glm/gtc/quaternion.hpp>

namespace {

// A cosine beyond this, either way, leaves too little sideways difference to give a reliable axis.
constexpr float NearlyParallel = 0.99999f;

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

// The glm::quat constructor takes w first, while Quat keeps it last.
glm::quat ToGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

Vec3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// Casting NaN or a number outside int is undefined, so both are dealt with while still a double.
int Saturate(double whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // Crossing with Up fails for a nearly vertical vector, so Forward takes over there.
    return Cross(std::abs(unit.y) < 0.9f ? Vec3::Up : Vec3::Forward, unit).Normalized();
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + std::copysign(maxStep, to - from);
}

float DeltaAngle(float from, float to) {
    // The remainder takes the nearest whole turn away: from 350 to 10 is -340, which becomes 20.
    return std::remainder(to - from, 360.0f);
}

int RoundToInt(double v) {
    return Saturate(std::nearbyint(v));
}

int FloorToInt(double v) {
    return Saturate(std::floor(v));
}

int CeilToInt(double v) {
    return Saturate(std::ceil(v));
}

Vec2 Vec2::ClampedTo(float length) const {
    const float own = Length();
    return own > length ? *this * (length / own) : *this;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    const float cosine = Dot(a, b);
    if (cosine > NearlyParallel) return Lerp(a, b, t).Normalized();

    // The unit vector at right angles to a, in the plane of the turn. Opposite vectors define no
    // such plane, so one is picked.
    const Vec3 across =
        cosine < -NearlyParallel ? AnyPerpendicular(a) : (b - a * cosine).Normalized();
    // Rounding can push the cosine below -1, where acos gives NaN.
    const float angle = std::acos(std::max(cosine, -1.0f)) * Clamp01(t);
    return (a * std::cos(angle) + across * std::sin(angle)).Normalized();
}

Quat Quat::Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::Up) * AngleAxis(x, Vec3::Right) * AngleAxis(z, Vec3::Forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    if (degrees == 0) return {};
    return FromGlm(glm::angleAxis(degrees * Deg2Rad, ToGlm(axis.Normalized())));
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
    const Vec3 z = forward.Normalized();
    if (z == Vec3::Zero) return {};

    const Vec3 x = Cross(up, z).Normalized();
    // Forward runs along up, or up is zero, so no sideways axis exists and the roll is left to
    // FromTo.
    if (x == Vec3::Zero) return FromTo(Vec3::Forward, z);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    const float cosine = Dot(a, b);
    if (cosine < -NearlyParallel) return AngleAxis(180, AnyPerpendicular(a));

    const Vec3 axis = Cross(a, b);
    // The cross product and 1 + cosine are the half-angle quaternion, merely scaled. At 90 degrees
    // both parts have length 1 and normalise to 0.707. Near 180 both vanish, hence the branch
    // above.
    return Quat{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Quat Quat::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

float Quat::YawDegrees() const {
    const Vec3 forward = *this * Vec3::Forward;
    const float degrees = std::atan2(forward.x, forward.z) * Rad2Deg;
    // Moves the negative half of atan2's range up: -90 becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

Quat Slerp(Quat a, Quat b, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))));
}

Matrix Matrix::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(ToGlm(rotation));
    // Scaling the rotated axes, not the world's, is what makes the scale apply before the
    // rotation.
    return {FromGlm(axes[0]) * scale.x, FromGlm(axes[1]) * scale.y, FromGlm(axes[2]) * scale.z,
            position};
}

Matrix Matrix::Inverse() const {
    // Also refuses infinite, NaN and subnormal determinants.
    if (!std::isnormal(Determinant())) return {};

    const glm::mat3 axes = glm::inverse(glm::mat3(ToGlm(x), ToGlm(y), ToGlm(z)));
    // Undoing the move comes first, so the inverted axes are applied to the negated origin.
    return {FromGlm(axes[0]), FromGlm(axes[1]), FromGlm(axes[2]), FromGlm(axes * ToGlm(-origin))};
}
