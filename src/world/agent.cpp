/*
 * Moves, poses and animates one character, frame by frame. `Tick` tries steering first, then the
 * path, and only when neither moves the character does it pick a resting pose and settle its
 * height. Other code does not move the limbs itself: it sets `driveDir`, a path, a machine,
 * `flexT` or `pulse`, and the next `Tick` acts on them. The animation hands back an offset for the
 * machine's bar, so character and machine stay in step.
 */
#include "world/agent.h"

#include "character/chibi.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/physics.h"
#include "platform/scene/renderers.h"
#include "progress/game.h"
#include "world/fixtures.h"
#include "world/fx.h"
#include "world/grid_nav.h"
#include "world/presenter.h"
#include "world/studio.h"

namespace {

constexpr float CoffeePace = 1.7f;
constexpr float ReachedWithin = 0.06f;
/// A heading whose squared length is no more than this points nowhere.
constexpr float NoHeading = 0.0001f;
constexpr float WalkTurnRate = 12;
constexpr float RemoteTurnRate = 8;
constexpr float RemoteJumpsBeyond = 8;
constexpr float RemoteStaysWithin = 0.02f;
constexpr float PulseDecay = 2.6f;
/// A bubble that lasts this long is a standing label rather than speech.
constexpr float LabelSeconds = 100;

// `SetAura` clamps to this, so the tables in `Fx` that are indexed by aura need entries up to it.
constexpr int TopAura = 4;
constexpr int FirstRingedAura = 3;
constexpr float RingTurnRate = 90;

// Shared by `SetAura`, which creates the ring, and `Glow`, which pulses it around the same size.
float RingSize(int aura) {
    return aura == TopAura ? 0.95f : 0.8f;
}

Pose ClassPose(ClassKind kind) {
    if (kind == ClassKind::Zumba) return Pose::Dance;
    return kind == ClassKind::Spin ? Pose::Spin : Pose::Yoga;
}

}  // namespace

void TurnToward(Object& object, Vec3 heading, float k) {
    // A zero heading has no direction to look in, so the object keeps its rotation.
    if (heading.Flat().SqrLength() <= NoHeading) return;
    object.SetRotation(Slerp(object.Rotation(), Quat::Look(heading.Flat()), k));
}

bool Agent::CanStand(Vec3 p) {
    if (!Nav().Walkable(p)) return false;

    Physics::Hit buffer[8];
    // The ray starts 3 above the point and runs 6 down, so it finds floors up to 3 below. One
    // floor among the hits is enough, even with something else lying over it.
    const Ray down{p + Vec3::Up * 3, Vec3::Down};
    for (const Physics::Hit& hit : Physics::Raycast(down, 6, Physics::Triggers::Ignore, buffer)) {
        if (IsFloor(*hit.collider)) return true;
    }
    return false;
}

Pose Agent::PoseFor(MType type) {
    switch (type) {
        case MType::Run: return Pose::Run;
        case MType::Bike: return Pose::Bike;
        case MType::Bench: return Pose::Press;
        case MType::Squat: return Pose::Squat;
        default: return Pose::Pull;
    }
}

void Agent::Tick() {
    const float dt = Time::Delta();
    // The path is tried only if there was no steering, so one frame never takes both steps.
    const bool walking = Steer(dt) || WalkPath(dt);
    // `RestingPose` also runs the flex timer down, so it must not be called while walking.
    const Pose pose = walking ? Pose::Walk : RestingPose(dt);
    const float effort = walking ? Chibi::NoInput : PoseDrive(pose);
    // Lowered after `PoseDrive` has read it, so a fresh lift shows its full strength for one
    // frame.
    pulse = std::max(pulse - PulseDecay * dt, 0.0f);

    const float barOffset = chibi ? chibi->Animate(pose, dt, effort) : 0;
    // A buddy trains on somebody else's machine, and two characters setting one bar would fight
    // over it.
    if (machine && !isBuddy) machine->SetBar(barOffset);
    if (!walking) Settle(dt);
    if (bubbleT > 0) bubbleT -= dt;
    if (aura >= 1) Glow(dt);
}

bool Agent::Steer(float dt) {
    if (driveDir.SqrLength() <= NoHeading) return false;

    // Taking the value clears it, so whoever steers must set it again each frame or the character
    // halts.
    const Vec3 heading = std::exchange(driveDir, {});
    Stop();

    // Against a wall it slides along whichever axis is free.
    const Vec3 from = Position().Flat();
    const Vec3 to = (from + heading * (Pace() * dt)).Flat();
    // The order matters: the full step is tried first, then its x part alone, then its z part. If
    // none is free, the character stays put but still turns and walks on the spot.
    const Vec3 choices[] = {to, {to.x, 0, from.z}, {from.x, 0, to.z}};
    const Vec3* free = FindIn(choices, CanStand);
    object->SetPosition(free ? *free : from);
    TurnToward(*object, heading, WalkTurnRate * dt);
    return true;
}

bool Agent::WalkPath(float dt) {
    if (!Moving()) return false;

    const Vec3 ahead = (path[pathI] - Position()).Flat();
    const float distance = ahead.Length();
    if (distance > ReachedWithin) {
        // The step is cut to the distance left. With 0.1 to go and a step of 0.15 the factor is 1,
        // which lands exactly on the point. The check above also keeps the divisor from being
        // zero.
        object->SetPosition(Position().Flat() +
                            ahead * (std::min(distance, Pace() * dt) / distance));
        TurnToward(*object, ahead, WalkTurnRate * dt);
        return true;
    }

    if (++pathI == path.size()) {
        // `Stop` clears `onArrive`, so the callback is moved out first. It runs last because it
        // may start a new walk, which a later `Stop` would wipe out.
        const Action arrival = std::move(onArrive);
        Stop();
        if (arrival) arrival();
    }
    return false;
}

float Agent::Pace() const {
    return isPlayer && Game::I->Has("coffee") ? speed * CoffeePace : speed;
}

Pose Agent::RestingPose(float dt) {
    // Earlier cases win, and the flex timer below runs only when none of them applies, so a flex
    // waits while its owner trains or swims.
    if (machine) return lazy ? Pose::Phone : PoseFor(machine->type);
    if (studio && state == AState::InClass && studio->Running()) return ClassPose(studio->kind);
    if (swimming) return Pose::Swim;
    if (isInstructor) return Pose::Coach;
    if (flexT <= 0) return Pose::Idle;

    flexT -= dt;
    return flexPose;
}

float Agent::PoseDrive(Pose pose) const {
    if (isPlayer && machine) return pulse;
    // A negative `drive` means no pedalling, and becomes zero effort here.
    if (isPlayer && pose == Pose::Spin) return std::max(drive, 0.0f);
    return Chibi::NoInput;
}

void Agent::Settle(float dt) {
    // Walking flattens the position to height zero. This lifts the character back to the height
    // that `StandOn` recorded.
    if (Position().y != baseY) object->SetPosition(VecExt::With(Position(), {.y = baseY}));
    // On a machine or in a flex, the reported yaw must not turn a remote player out of its pose.
    if (isRemote && !machine && flexT <= 0) {
        object->SetRotation(Slerp(object->Rotation(), Quat::Yaw(netRy), RemoteTurnRate * dt));
    }
}

void Agent::Glow(float dt) {
    auraT -= dt;
    if (auraT <= 0) {
        // Varying the interval by a fifth either way keeps characters of the same tier from
        // glowing in unison.
        auraT = Fx::AuraEvery[aura] * Random::Range(0.8f, 1.2f);
        Fx::Aura(aura, Position());
    }
    if (auraRing) {
        auraRing->Rotate({0, RingTurnRate * dt, 0});
        // A ring of size 0.8 swings between 0.75 and 0.85.
        auraRing->SetLocalScale(RingSize(aura) + 0.05f * std::sin(4 * Time::Now()));
    }
}

void Agent::MoveTo(Vec3 target, Action arrival) {
    FollowPath(Nav().FindPath(Position(), target), std::move(arrival));
}

void Agent::FollowPath(std::vector<Vec3> points, Action arrival) {
    if (points.empty()) {
        if (arrival) arrival();
        return;
    }
    path = std::move(points);
    pathI = 0;
    onArrive = std::move(arrival);
}

void Agent::Stop() {
    path.clear();
    onArrive = {};
}

void Agent::NetMove(Vec3 target) {
    // A target 10 away is jumped to and one 3 away is walked to. Below 0.02 nothing changes, which
    // spares the character from jittering in place.
    const float distance = FlatDistance(Position(), target);
    if (distance > RemoteJumpsBeyond) {
        Stop();
        object->SetPosition(target.Flat());
    } else if (distance >= RemoteStaysWithin) {
        FollowPath({target});
    }
}

void Agent::FaceTo(Vec3 p) {
    const Vec3 toward = (p - Position()).Flat();
    if (toward.SqrLength() > 0.001f) object->SetRotation(Quat::Look(toward));
}

void Agent::StandOn(const Object& point) {
    object->SetPlace(point.Position(), point.Rotation());
    baseY = point.Position().y;
}

void Agent::Become(AState next, float seconds) {
    state = next;
    timer = seconds;
}

void Agent::HoldPose(Pose pose) {
    state = AState::Busy;
    flexPose = pose;
    // A float this large does not change when a frame's time is taken off it, so the pose holds
    // until `flexT` is set anew, as steering the player does.
    flexT = 1e9f;
}

void Agent::Say(const std::string& text, float seconds, Logged logged) {
    bubble = text;
    bubbleT = seconds;
    // Standing labels stay out of the chat log even when logging is asked for.
    if (logged == Logged::No || seconds >= LabelSeconds) return;

    const Speaker other = isPlayer ? Speaker::Player : Speaker::Other;
    Ui().Log(displayName, text, isPT || isInstructor ? Speaker::Coach : other);
}

void Agent::SetAura(int tier) {
    aura = std::clamp(tier, 0, TopAura);
    // The old ring goes before the tier is checked, so dropping to a tier without one removes it
    // too.
    if (auraRing) auraRing->Destroy();
    if (aura < FirstRingedAura) return;

    auraRing = CreateMeshObject("Hao quang", object, Fx::Ring(), Fx::Glow(Fx::AuraHex[aura], 2.2f),
                                {.position = {0, 0.03f, 0}, .scale = Vec3::One * RingSize(aura)});
    CastNoShadow(*auraRing);
}
