/*
 * Works out where the limbs, trunk and bar are at one instant of a pose. `PhaseRate` says how fast
 * the caller's phase should advance, and the posture functions turn that phase, the time and the
 * player's drive into angles and offsets. They keep no state, so the same beat gives the same
 * posture. Figures with elbows and knees go through `RiggedPostureOf`, which replaces the press
 * and the squat and passes the other poses on.
 */
#include "character/posture.h"

#include "platform/core/math.h"

namespace {

using Pair = std::array<Swing, 2>;

constexpr float RepRate = 3.2f;
constexpr float PressTravel = 0.55f;
constexpr float SquatDepth = 0.32f;

/// Both limbs alike, turned outwards by `out`.
constexpr Pair Both(float x, float out = 0) {
    // Outwards means towards -x for the first limb and +x for the second, hence the opposite
    // signs.
    return {{{x, -out}, {x, out}}};
}

/// One limb goes back while the other goes forward.
constexpr Pair Stride(float swing, float middle = 0) {
    return {{{middle + swing, 0}, {middle - swing, 0}}};
}

constexpr Pair Each(Swing first, Swing second) {
    return {first, second};
}

/// How far through a rep the weight is, 0..1.
float Rep(const Beat& beat) {
    // Without a player the phase swings the weight up and down. With one, a drive from 0 to 1 is a
    // whole rep: 0 gives 0, 0.5 gives the top, 1 is back at the bottom, and more than 1 stays
    // there.
    if (beat.drive < 0) return 0.5f + 0.5f * std::sin(beat.phase);
    return std::sin(Pi * std::min(beat.drive, 1.0f));
}

Posture LyingPress(const Beat& beat) {
    // The elbows straighten as the bar rises: bent by 1.6 at the bottom and by 0 at the top. With
    // the body on its back, arms swung forwards by a quarter turn point up.
    const float elbow = 1.6f * (1 - Clamp01(Rep(beat)));
    return {.arms = Both(-Pi / 2, 0.2f),
            .legs = Both(-0.3f, 0.18f),
            .elbows = {elbow, elbow},
            .knees = 1.85f,
            .lean = -Pi / 2,
            .yaw = Pi,
            .bar = PressTravel * Rep(beat),
            .lying = true};
}

/// Folds the legs by as much as the hips sink, which keeps the shoes out of the floor.
Posture GroundedSquat(const Beat& beat) {
    // A leg turned by a small angle loses height by about the square of that angle, so the root
    // makes the fold keep pace with the sinking hips. `Clamp01` matters here, since the sine at a
    // drive of 1 can round to just below zero and its root would not be a number.
    const float fold = 1.15f * std::sqrt(Clamp01(Rep(beat)));
    // Arms, hips and bar are taken over from the plain squat; only the legs and knees differ.
    Posture squat = PostureOf(Pose::Squat, beat);
    squat.legs = Both(-fold);
    squat.knees = 1.15f * fold;
    return squat;
}

}  // namespace

// A drive of exactly 0 is a player at rest, neither automatic nor driven, so running and cycling
// stop.
float PhaseRate(Pose pose, float drive) {
    const bool automatic = drive < 0;
    const bool driven = drive > 0;
    switch (pose) {
        case Pose::Walk: return 11;
        case Pose::Run: return automatic ? 13 : (driven ? 14 : 0);
        case Pose::Bike: return automatic ? 9 : (driven ? 12 : 0);
        case Pose::Press:
        case Pose::Squat:
        // One automatic rep takes 2 Pi / 3.2, about 2 seconds. With a player the phase can stand
        // still, because `Rep` reads the drive directly.
        case Pose::Pull: return automatic ? RepRate : 0;
        case Pose::Dance: return 6;
        // Speed follows effort up to the cap: a drive of 0.5 gives 8.
        case Pose::Spin: return automatic ? 14 : 16 * std::min(drive, 1.0f);
        case Pose::Swim: return 5;
        default: return 0;
    }
}

// A number that matches no pose falls through the switch to an empty posture, standing with the
// limbs straight down.
Posture PostureOf(Pose pose, const Beat& beat) {
    using std::abs, std::cos, std::sin;
    const float t = beat.time;
    const float phase = beat.phase;
    const float s = sin(phase);

    // clang-format off
    switch (pose) {
        case Pose::Idle:
            return {.arms = Both(0, 0.08f), .bob = 0.015f * sin(2 * t + beat.offset)};
        case Pose::Walk:
            // Arms and legs swing in opposite directions, and the absolute value lifts the body
            // twice per cycle, once for each step.
            return {.arms = Stride(0.7f * s), .legs = Stride(-0.7f * s), .bob = 0.07f * abs(s)};
        case Pose::Run:
            return {.arms = Stride(0.9f * s), .legs = Stride(-0.9f * s), .bob = 0.1f * abs(s),
                    .lean = 0.1f};
        case Pose::Bike:
            return {.arms = Both(-0.9f), .legs = Stride(0.6f * s, -0.5f), .lean = 0.2f};
        case Pose::Press:
            return {.arms = Both(0, 2.15f + 0.75f * Rep(beat)), .bar = PressTravel * Rep(beat)};
        case Pose::Squat:
            return {.arms = Both(0, 2.5f), .legs = Both(-0.6f * Rep(beat)),
                    .bob = -SquatDepth * Rep(beat), .bar = -SquatDepth * Rep(beat)};
        case Pose::Pull:
            // The body rises while `bar` stays at 0, as in a pull-up on a fixed bar.
            return {.arms = Both(0, 2.95f), .bob = 0.45f * Rep(beat)};
        case Pose::Flex: {
            const float pump = 0.15f * sin(8 * t);
            return {.arms = Both(-0.4f, 1.8f + pump), .elbows = {1.9f + pump, 1.9f + pump},
                    .bob = 0.15f * abs(pump)};
        }
        case Pose::Dance:
            // The arms move a quarter cycle apart, and adding 1.2 keeps both at least 0.2 out from
            // the body.
            return {.arms = Each({0, -(s + 1.2f)}, {0, cos(phase) + 1.2f}),
                    .legs = Stride(0.4f * s), .bob = 0.15f * abs(sin(2 * phase)), .yaw = 0.45f * s};
        case Pose::Spin:
            return {.arms = Both(-1.1f), .legs = Stride(0.8f * s, -0.5f), .bob = 0.04f * abs(s),
                    .lean = 0.45f};
        case Pose::Yoga:
            return {.arms = Both(0, 2.9f), .legs = Each({}, {-0.3f, 1}),
                    .bob = 0.02f * sin(1.2f * t), .yaw = 0.05f * sin(1.2f * t)};
        case Pose::Phone:
            return {.arms = Each({0, -0.08f}, {-1.4f, 0}), .elbows = {0, 1.3f}, .tilt = 0.35f};
        case Pose::Wave:
            return {.arms = Each({}, {0, 2.6f + 0.3f * sin(10 * t)})};
        case Pose::Coach:
            return {.arms = Each({0, -0.3f}, {-1.2f, 0}), .bob = 0.015f * sin(2 * t)};
        case Pose::FlexHeart:
            return {.arms = Both(0.06f * sin(6 * t) - 2.5f, -0.35f), .elbows = {1.2f, 1.2f},
                    .bob = 0.05f * abs(sin(6 * t)), .tilt = -0.1f};
        case Pose::FlexSelfie:
            return {.arms = Each({0.3f, -0.9f}, {-2.3f, 0.3f}), .bob = 0.02f * sin(3 * t),
                    .yaw = 0.25f, .tilt = -0.2f};
        case Pose::FlexStar:
            return {.arms = Both(0, 2.5f), .legs = Both(0, 0.35f), .bob = 0.3f * abs(sin(7 * t))};
        case Pose::FlexCrown: {
            const float pump = 0.15f * sin(8 * t);
            return {.arms = Each({-0.4f, -(1.8f + pump)}, {0, 2.7f + 0.25f * sin(10 * t)}),
                    .elbows = {1.9f + pump, 0}, .bob = 0.12f * abs(pump), .tilt = -0.15f};
        }
        case Pose::Ride:
            return {.arms = Both(-1.15f), .legs = Both(-1.35f), .elbows = {0.35f, 0.35f},
                    .bob = 0.01f * sin(9 * t + beat.offset), .lean = 0.08f};
        case Pose::Swim:
            // The kick runs at 2.4 times the phase and the bobbing at half of it, so the phase
            // must not be wrapped at 2 Pi: the legs would jump. The whole motion repeats only
            // after 20 Pi.
            return {.arms = Stride(1.7f * s, -1.6f), .legs = Stride(0.35f * sin(2.4f * phase)),
                    .bob = 0.1f + 0.04f * sin(0.5f * phase), .lean = 1.25f, .tilt = -0.5f};
    }
    // clang-format on
    return {};
}

Posture RiggedPostureOf(Pose pose, const Beat& beat) {
    if (pose == Pose::Press) return LyingPress(beat);
    return pose == Pose::Squat ? GroundedSquat(beat) : PostureOf(pose, beat);
}
