#pragma once

#include <array>
#include <optional>

#include "character/pose.h"

/// How a limb turns from hanging straight down, in radians.
struct Swing {
    float x = 0;  ///< Backwards.
    float z = 0;  ///< Towards +x.
};

/// One instant of a pose, which a figure eases towards. Pairs have the side at -x first.
struct Posture {
    std::array<Swing, 2> arms, legs;
    /// Only a rigged figure has elbows and knees. Unset knees follow the swing of their legs.
    std::array<float, 2> elbows{};
    std::optional<float> knees;
    float bob = 0;
    float lean = 0;  ///< Forwards.
    float yaw = 0;
    float tilt = 0;  ///< Of the head, downwards.
    float bar = 0;
    /// On its back along a bench.
    bool lying = false;
};

/// What a pose moves by.
struct Beat {
    float phase = 0;
    float time = 0;
    /// Keeps a crowd from breathing in step.
    float offset = 0;
    /// The player's effort, or negative for none.
    float drive = -1;
};

/// How fast the phase runs in the pose, in radians a second.
float PhaseRate(Pose pose, float drive);
Posture PostureOf(Pose pose, const Beat& beat);
/// For a figure with elbows and knees, which presses lying down and squats by bending its legs.
Posture RiggedPostureOf(Pose pose, const Beat& beat);
