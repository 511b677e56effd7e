/*
 * Turns touch, mouse, keys and the on-screen stick into camera movement, taps and steering. `Tick`
 * reads them in that order and places the camera last, so this frame's `yaw`, `tilt` and `zoom`
 * show at once. Steering is left in the player's `driveDir`, which `Agent::Tick` uses up, so it is
 * written anew for each frame of pushing. `LateTick` then lets the fitting room take over or pulls
 * the camera in front of obstacles.
 */
#include "world/control/player_control.h"

#include "platform/core/clock.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/scene/camera.h"
#include "world/control/fitting_room.h"
#include "world/world.h"

namespace {

constexpr float NearClip = 0.08f;

// Pixels from where the press began.
constexpr float DragBeyond = 24;
// Less than `DragBeyond`, so a press that strays 22 pixels is neither a tap nor a drag.
constexpr float TapWithin = 20;

constexpr float NarrowestScreen = 400;
constexpr float TiltPerDegree = 0.012f;
constexpr float LowestTilt = 0.45f;
constexpr float HighestTilt = 1.8f;
constexpr float ZoomPerNotch = 0.08f;
constexpr float NearestZoom = 0.6f;
constexpr float FarthestZoom = 1.6f;
constexpr float KeyTurnRate = 90;

// Squared lengths of the stick's value.
constexpr float StickInUse = 0.01f;
constexpr float DeadZone = 0.02f;
/// A lighter push does not pull the player off a machine or out of a class, the pool or the sauna.
constexpr float FirmPush = 0.7f;

constexpr struct {
    Key letter;
    Key arrow;
    Vec2 direction;
} WalkKeys[] = {
    {Key::W, Key::Up, {0, 1}},
    {Key::S, Key::Down, {0, -1}},
    {Key::A, Key::Left, {-1, 0}},
    {Key::D, Key::Right, {1, 0}},
};

Vec2 Steering() {
    Vec2 sum = Ui().Stick();
    for (const auto& key : WalkKeys) {
        if (Input::Held(key.letter) || Input::Held(key.arrow)) sum += key.direction;
    }
    // W and D together add up to a length of 1.41. The clamp stops diagonals from being faster,
    // while a light push of the stick stays light.
    return sum.ClampedTo(1);
}

}  // namespace

void PlayerControl::OnCreate() {
    I = this;
    // `LateTick` does nothing until a fitting room exists.
    object->GetOrAdd<FittingRoom>();
}

void PlayerControl::OnBegin() {
    if (!cam) cam = Camera::Main();
    if (cam) cam->nearClip = NearClip;
    if (Ready()) camTarget = World::I->player->Position();
}

bool PlayerControl::Ready() const {
    return cam && World::I && World::I->player;
}

void PlayerControl::Tick() {
    if (!Ready()) return;

    HandlePointer();
    HandleKeys();
    // Runs before `PlaceCamera`, so the push is measured against the camera as it stood after the
    // last frame.
    HandleStick();
    PlaceCamera();
}

void PlayerControl::HandlePointer() {
    const Pointer& pointer = Input::Primary();
    if (Input::Wheel() != 0 && !Ui().OverUI(pointer.position)) {
        SetZoom(zoom - ZoomPerNotch * Input::Wheel() / Input::WheelNotch);
    }

    const bool stickInUse = Ui().Stick().SqrLength() > StickInUse;
    // Two fingers belong to the pinch alone, so the single-pointer handling is skipped.
    if (HandlePinch(stickInUse)) return;

    // A press that begins on the interface or beside a stick in use is not recorded, so it can
    // neither orbit nor tap later.
    if (pointer.pressed && !stickInUse && !Ui().OverUI(pointer.position)) {
        press = {.down = true, .downPos = pointer.position, .lastPos = pointer.position};
    }
    if (!press.down) return;

    const float moved = Distance(pointer.position, press.downPos);
    if (pointer.held && !Ui().SheetOpen()) {
        // Once a drag, it stays one, so coming back to the starting point does not end in a tap.
        press.dragging = press.dragging || moved > DragBeyond;
        if (press.dragging) Orbit(pointer.position - press.lastPos);
        press.lastPos = pointer.position;
    }
    if (pointer.released) {
        // The exchange clears the press and judges the old one in a single step, so nothing is
        // carried over to the next press.
        const bool tapped = !std::exchange(press, {}).dragging && moved < TapWithin;
        if (tapped && !Ui().SheetOpen()) Tap(pointer.position);
    }
}

bool PlayerControl::HandlePinch(bool stickInUse) {
    const Pointer* fingers[2] = {};
    int count = 0;
    for (const Pointer& touch : Input::Touches()) {
        if (touch.held && count < 2) fingers[count++] = &touch;
    }
    if (count < 2 || stickInUse) {
        // Zero means that no pinch is running, so the next two fingers start from their own
        // distance and the current zoom.
        pinchStart = 0;
        return false;
    }

    const float apart = Distance(fingers[0]->position, fingers[1]->position);
    if (pinchStart <= 0) {
        pinchStart = apart;
        zoomStart = zoom;
    } else {
        // Fingers that go from 200 to 300 pixels apart turn a zoom of 1 into 0.67. The lower limit
        // of 1 pixel prevents a division by zero.
        SetZoom(pinchStart * zoomStart / std::max(apart, 1.0f));
    }
    // Drops the first finger's press, or lifting it after the pinch could count as a tap.
    press.down = false;
    return true;
}

void PlayerControl::SetZoom(float next) {
    zoom = Clamp(next, NearestZoom, FarthestZoom);
}

// A drag across the whole screen turns the camera half way round.
void PlayerControl::Orbit(Vec2 drag) {
    // On a screen 1080 pixels wide, a drag of 540 turns 90 degrees. Narrower than 400, the width
    // counts as 400.
    const Vec2 degrees = drag * (180 / std::max<float>(Screen::Width(), NarrowestScreen));
    yaw += degrees.x;
    tilt = Clamp(tilt - TiltPerDegree * degrees.y, LowestTilt, HighestTilt);
}

void PlayerControl::HandleKeys() {
    // Letters typed into the chat would otherwise lift and turn the camera.
    if (Ui().TypingChat()) return;

    if (Input::Pressed(Key::Space)) Ui().Lift();
    if (Input::Held(Key::Q)) yaw += KeyTurnRate * Time::Delta();
    if (Input::Held(Key::E)) yaw -= KeyTurnRate * Time::Delta();
}

void PlayerControl::HandleStick() {
    if (Ui().SheetOpen() || Ui().TypingChat()) return;

    const Vec2 push = Steering();
    if (push.SqrLength() < DeadZone) return;

    World& world = *World::I;
    Agent& player = *world.player;
    if (world.InLeisure()) {
        // Ends the leisure only. Walking starts with a later frame's push.
        if (push.Length() > FirmPush) world.StopLeisure();
        return;
    }
    if (player.Training()) {
        if (push.Length() < FirmPush) return;
        // Leaving is followed by steering in the same frame, unlike leisure above.
        world.LeaveAll(player);
    }
    // Ends a held pose as well, since `HoldPose` relies on this timer.
    player.flexT = 0;
    // Flattened and normalized again, so a camera that looks steeply down does not slow the walk.
    player.driveDir = cam->object->Forward().Flat().Normalized() * push.y +
                      cam->object->Right().Flat().Normalized() * push.x;
}
