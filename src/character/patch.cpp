/*
 * Sorts a point of the resting body into the patch it belongs to, using landmarks such as the hip,
 * neck and shoulder. `Patch::At` picks the arm, head, torso, foot or leg, and `OnArm` and
 * `OnTorso` add which tattoos and shirt details cover the point. The answers depend on position
 * alone; which of them show is up to the look that is painted later.
 */
#include "character/look.h"
#include "character/skin_map.h"

namespace {

using Zone = Patch::Zone;

// Fractions of the way from the shoulder to the wrist.
constexpr float ShortSleeveEnd = 0.38f;
constexpr float LongSleeveEnd = 0.97f;
constexpr float CuffLength = 0.04f;
constexpr float HandStart = 1.03f;

/// The fraction of the leg that shorts cover.
constexpr float ShortsEnd = 0.42f;

// Heights above the hip joint.
constexpr float WaistbandBottom = 0.06f;
constexpr float WaistbandTop = 0.1f;
constexpr float HemTop = 0.13f;
constexpr float ArmsAbove = 0.15f;

constexpr float StripeHeight = 0.07f;
constexpr float ShoeAboveAnkle = 0.07f;

// Each tattoo kind has its own bit, so one patch serves every look. The byte has room for kinds up
// to 7.
constexpr std::uint8_t Bit(Look::TattooKind kind, bool covered) {
    return covered << kind;
}

// An arm tattoo is drawn by t, the fraction of the arm, and the angle around it.

bool InArmBand(float t, float angle) {
    if (t <= 0.4f || t >= 0.47f) return false;
    // Two solid rings with dashes in the gap between 0.43 and 0.44. A dash and its space take a
    // third of a radian together.
    const bool dash = 3 * angle - std::floor(3 * angle) < 0.5f;
    return t < 0.43f || t > 0.44f || dash;
}

bool InStar(float t, float angle, float armLength) {
    // Flattens the arm around the star's centre: the factor 0.045 turns an angle into a length, so
    // that both axes have the same unit.
    const Vec2 offset{0.045f * (angle - 1.3f), (t - 0.7f) * armLength};
    // Squaring the cosine gives five equal peaks in a full turn, and the edge runs between 0.45
    // and 1 times 0.026.
    const float lobe = std::cos(2.5f * std::atan2(offset.x, offset.y));
    return offset.Length() < (0.45f + 0.55f * lobe * lobe) * 0.026f;
}

bool InFullArm(float t, float angle) {
    if (t <= 0.4f || t >= 0.97f) return false;
    // Two slanting waves multiplied leave separate blots. The angle has whole factors, 4 and 3, so
    // the pattern meets itself where the angle jumps from Pi to -Pi.
    return std::sin(34 * t + 4 * angle) * std::sin(3 * angle - 18 * t) > 0.22f;
}

/// A wave across the chest that thins towards its ends, with a round head.
bool InDragon(Vec3 point, const Landmarks& marks) {
    constexpr float Reach = 0.15f;
    constexpr float HeadX = 0.12f;
    if (point.z < 0 || std::abs(point.x) > Reach) return false;

    const auto spine = [&](float x) { return marks.chestY + 0.06f + 0.035f * std::sin(30 * x); };
    // Half the width of the line: 0.0132 in the middle and 0.0022 at either end.
    const float thickness = (1.2f - std::abs(point.x) / Reach) * 0.011f;
    return std::abs(point.y - spine(point.x)) < thickness ||
           Distance(Vec2{point.x, point.y}, Vec2{HeadX, spine(HeadX) + 0.01f}) < 0.022f;
}

Zone ArmZone(float t) {
    if (t <= ShortSleeveEnd - CuffLength) return Zone::UpperArm;
    if (t < ShortSleeveEnd) return Zone::ShortCuff;
    if (t <= LongSleeveEnd - CuffLength) return Zone::Forearm;
    if (t < LongSleeveEnd) return Zone::LongCuff;
    return t <= HandStart ? Zone::Wrist : Zone::Hand;
}

Patch OnArm(Vec3 point, const Landmarks& marks) {
    // Arms are stretched out sideways at rest, so x measures along them. The value is slightly
    // negative just inside the shoulder, which counts as upper arm.
    const float t = (std::abs(point.x) - marks.shX) / marks.ArmLength();
    Patch patch{ArmZone(t)};
    // Arm tattoos go on the arm at +x only.
    if (point.x < 0 || patch.zone == Zone::Hand) return patch;

    // Zero at the top of the arm, growing towards the front.
    const float angle = std::atan2(point.z - marks.armZ, point.y - marks.armY);
    patch.tattoos = Bit(Look::ArmBand, InArmBand(t, angle)) |
                    Bit(Look::Star, InStar(t, angle, marks.ArmLength())) |
                    Bit(Look::FullArm, InFullArm(t, angle));
    return patch;
}

Patch OnTorso(Vec3 point, const Landmarks& marks) {
    const float out = std::abs(point.x);
    const float y = point.y;
    const bool front = point.z > 0;
    const auto neckline = [&](float depth, float halfWidth) {
        return front && y > marks.neckY - depth && out < halfWidth;
    };
    const bool armHole = out > marks.shX - 0.05f && y > marks.chestY + 0.06f;

    // The stripe bands count up from the hip: 0.1 above it falls in band 1 and is plain, 0.15
    // falls in band 2 and is striped.
    return {.zone = y < marks.hipY + WaistbandTop ? Zone::Waistband : Zone::Torso,
            .tattoos = Bit(Look::ChestDragon, InDragon(point, marks)),
            .bra = y > marks.chestY - 0.03f && y < marks.chestY + 0.13f,
            .collarOpening = neckline(0.035f, 0.06f),
            .tankTopOpening = neckline(0.1f, 0.08f) || armHole,
            .stripe = FloorToInt((y - marks.hipY) / StripeHeight) % 2 == 0,
            .zipper = front && out < 0.008f,
            .hem = y < marks.hipY + HemTop};
}

}  // namespace

Patch Patch::At(Vec3 point, const Landmarks& marks) {
    const float waist = marks.hipY + WaistbandBottom;
    const float shoeTop = marks.ankleY + ShoeAboveAnkle;

    // Comes first because outstretched arms lie at the height of the chest; the lower limit on y
    // keeps the hips and legs out.
    if (std::abs(point.x) > marks.shX - 0.015f && point.y > marks.hipY + ArmsAbove) {
        return OnArm(point, marks);
    }
    if (point.y > marks.neckY - 0.005f) return {Zone::Head};
    if (point.y > waist) return OnTorso(point, marks);
    if (point.y <= shoeTop) return {Zone::Foot};

    // With the waist at 0.9 and the shoe top at 0.15, a point at 0.6 gives 0.4 and is thigh, while
    // one at 0.5 gives 0.53 and is shin. The minimum of 0.1 guards the division.
    const float t = (waist - point.y) / std::max(0.1f, waist - shoeTop);
    return {t < ShortsEnd ? Zone::Thigh : Zone::Shin};
}

bool Patch::Tattoo(int kind) const {
    // The look's number is unchecked, so the range is tested before it is used as a shift.
    return kind > Look::NoTattoo && kind <= Look::ChestDragon && (tattoos >> kind & 1);
}
