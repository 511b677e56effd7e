#include "platform/core/clock.h"
#include "platform/device/screen.h"
#include "platform/scene/camera.h"
#include "platform/scene/physics.h"
#include "world/control/fitting_room.h"
#include "world/control/player_control.h"
#include "world/world.h"

namespace {

/// After a jump this long the camera cuts instead of gliding.
constexpr float SnapBeyond = 25;
/// The share of the gap to the player that is left after a second.
constexpr float Lag = 0.02f;
/// From the player, along the camera's heading.
constexpr Vec3 LookPoint{0, 1.4f, 2.2f};
/// While training it looks at the player's feet, which lifts them clear of the panel.
constexpr Vec3 TrainingLookPoint{0, 0.1f, 0};

constexpr float HeadHeight = 1.5f;
constexpr float ShortestTested = 0.5f;
constexpr float ProbeRadius = 0.35f;
constexpr float OverheadMargin = 0.25f;
constexpr float ProbeMargin = 0.1f;
constexpr float Closest = 1.1f;
constexpr float EaseOutSpeed = 5;

/// How far the camera may stand from the head with nothing in between.
float FreeDistance(const Ray& fromHead, float wanted) {
    float free =
        FittingRoom::I->ClearDistance(fromHead.origin, fromHead.At(wanted)) - OverheadMargin;
    const auto hit = Physics::SphereCast(fromHead, ProbeRadius, wanted, Physics::Triggers::Ignore);
    if (hit && !IsFloor(*hit->collider) && !hit->collider->object->GetInParents<Agent>()) {
        free = std::min(free, hit->distance - ProbeMargin);
    }
    return std::max(free, Closest);
}

}  // namespace

bool PlayerControl::LeftBehind() const {
    return FlatDistance(camTarget, World::I->player->Position()) > SnapBeyond;
}

void PlayerControl::PlaceCamera() {
    const Vec3 feet = World::I->player->Position().Flat();
    if (LeftBehind()) camTarget = feet;
    const float catchUp = 1 - std::pow(Lag, Time::Delta());
    camTarget = Lerp(camTarget, feet, catchUp);
    dip = Lerp(dip, World::I->player->Training() ? 1 : 0, catchUp);

    const Vec3 offset = Screen::Height() > Screen::Width() ? offsetPortrait : offsetLandscape;
    const Quat heading = Quat::Yaw(yaw);
    cam->object->SetPosition(camTarget + heading * (offset * Vec3{1, tilt, 1}) * zoom);
    cam->object->LookAt(camTarget + heading * Lerp(LookPoint, TrainingLookPoint, dip));
}

void PlayerControl::LateTick() {
    if (!Ready() || !FittingRoom::I) return;

    FittingRoom::I->Tick(*cam, *World::I->player, Ui().SheetTopFrac());
    if (closeUp || LeftBehind()) {
        camDist = -1;
    } else {
        PullCameraIn();
    }
}

// It jumps in at once and glides back out.
void PlayerControl::PullCameraIn() {
    const Vec3 head = World::I->player->Above(HeadHeight);
    const Vec3 toCamera = cam->object->Position() - head;
    const float wanted = toCamera.Length();
    if (wanted < ShortestTested) return;

    const Ray fromHead{head, toCamera / wanted};
    const float free = FreeDistance(fromHead, wanted);
    camDist = camDist < 0 ? free : std::min(free, camDist + EaseOutSpeed * Time::Delta());
    if (wanted > camDist) cam->object->SetPosition(fromHead.At(camDist));
}
