#include "character/chibi.h"
#include "character/posture.h"
#include "platform/core/clock.h"

namespace {

// The share of the way to its target that each goes in a second.
constexpr float TurnRate = 14;
constexpr float BobRate = 18;
constexpr float GrowthRate = 4;

// A rigged body at ease, in radians.
constexpr float ArmSpread = 0.14f;
constexpr float LegSpread = 0.03f;
constexpr float ElbowSlack = 0.15f;

// How far a calf swings for each radian of its thigh.
constexpr float CalfBehind = 1.35f;
constexpr float CalfAhead = 0.15f;

constexpr float LyingHeight = 0.2f;

Quat Radians(float x, float y, float z) {
    return Quat::Euler(Vec3{x, y, z} * Rad2Deg);
}

void SetRot(Object& object, Quat target, float k) {
    object.SetLocalRotation(Slerp(object.LocalRotation(), target, k));
}

/// Straight down, turned about z and then about x.
Vec3 LimbDir(float x, float z) {
    const float down = std::cos(z);
    return {std::sin(z), -down * std::cos(x), -down * std::sin(x)};
}

/// The forearm of that upper arm: bent upwards, or forwards from an arm that is nearly upright.
Vec3 Bend(Vec3 upper, float elbow) {
    const Vec3 towards = std::abs(upper.y) > 0.95f ? Vec3::Forward : Vec3::Up;
    const Vec3 across = (towards - upper * Dot(upper, towards)).Normalized();
    return upper * std::cos(elbow) + across * std::sin(elbow);
}

/// Points the bone along the direction, turning it from its rest by as much as that is turned.
void Aim(Object& bone, Quat modelRotation, Quat rest, Vec3 restDirection, Vec3 direction) {
    bone.SetRotation(modelRotation * Quat::FromTo(restDirection, direction) * rest);
}

float CalfSwing(float thigh, std::optional<float> knee) {
    if (knee) return thigh + *knee;
    return thigh * (thigh >= 0 ? CalfBehind : CalfAhead);
}

}  // namespace

Pose Chibi::FlexPose(int style) {
    constexpr Pose Styles[] = {Pose::FlexHeart, Pose::FlexSelfie, Pose::FlexStar, Pose::FlexCrown};
    return style >= 1 && style <= std::ssize(Styles) ? Styles[style - 1] : Pose::Flex;
}

float Chibi::Animate(Pose pose, float dt, float drive) {
    phase += PhaseRate(pose, drive) * dt;
    const Beat beat{phase, Time::Now(), static_cast<float>(object->Id()), drive};
    const Posture posture = rig ? RiggedPostureOf(pose, beat) : PostureOf(pose, beat);

    const float k = std::min(1.0f, TurnRate * dt);
    if (rig) {
        RigPose(posture, k);
    } else {
        PrimitivePose(posture, k);
    }

    y = Lerp(y, posture.bob, BobRate * dt);
    model->SetLocalPosition(BodyOffset(posture));
    SetRot(*model, Radians(posture.lean, posture.yaw, 0), k);
    SetSize(Lerp(model->LocalScale().y, scaleTarget, GrowthRate * dt));
    return posture.bar;
}

Vec3 Chibi::BodyOffset(const Posture& posture) const {
    if (posture.lying) return {0, LyingHeight * model->LocalScale().y, -Height() / 2};
    return {0, y * rigHeight / PrimitiveHeight, 0};
}

void Chibi::PrimitivePose(const Posture& posture, float k) {
    for (const int i : {0, 1}) {
        SetRot(*arms[i], Radians(posture.arms[i].x, 0, posture.arms[i].z), k);
        SetRot(*legs[i], Radians(posture.legs[i].x, 0, posture.legs[i].z), k);
    }
    SetRot(*head, Radians(posture.tilt, 0, 0), k);
}

void Chibi::InitRigPose() {
    RigPose({}, 1);
}

void Chibi::RigPose(const Posture& posture, float k) {
    if (!bArm[0]) return;

    const Quat facing = model->Rotation();
    for (const int i : {0, 1}) {
        const Swing arm = posture.arms[i];
        const Vec3 upperArm = LimbDir(arm.x, arm.z + ArmSpread * Sides[i]);
        cArm[i] = Slerp(cArm[i], upperArm, k);
        cFore[i] = Slerp(cFore[i], Bend(upperArm, posture.elbows[i] + ElbowSlack), k);

        const Swing leg = posture.legs[i];
        const float spread = leg.z + LegSpread * Sides[i];
        cThigh[i] = Slerp(cThigh[i], LimbDir(leg.x, spread), k);
        cCalf[i] = Slerp(cCalf[i], LimbDir(CalfSwing(leg.x, posture.knees), spread), k);

        Aim(*bArm[i], facing, qArm[i], dArm[i], cArm[i]);
        Aim(*bFore[i], facing, qFore[i], dFore[i], cFore[i]);
        Aim(*bThigh[i], facing, qThigh[i], dThigh[i], cThigh[i]);
        Aim(*bCalf[i], facing, qCalf[i], dCalf[i], cCalf[i]);
    }

    curTilt = Lerp(curTilt, posture.tilt, k);
    bHead->SetRotation(facing * Radians(curTilt, 0, 0) * qHead);
}
