#pragma once

#include "platform/device/screen.h"
#include "platform/scene/camera.h"
#include "support/frames.h"
#include "world/control/player_control.h"

/// Puts the main camera where it would follow a player who stands there, with nothing in its way.
inline void FollowFrom(Vec3 player, float yaw = 0, float zoom = 1) {
    const PlayerControl control;
    const bool portrait = Screen::Size().y > Screen::Size().x;
    const Vec3 offset = portrait ? control.offsetPortrait : control.offsetLandscape;
    Object& camera = *Camera::Main()->object;
    camera.SetPosition(player + Quat::Yaw(yaw) * offset * zoom);
    camera.LookAt(player + Quat::Yaw(yaw) * Vec3{0, 1.4f, 2.2f * zoom});
    RunFrames();
}
