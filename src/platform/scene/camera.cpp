/*
 * Turns world points into pixels and pixels into world rays with one pinhole model: both
 * directions use the viewport's centre and `FocalLength`, so they agree with each other. Sizes are
 * worked out from `Screen` on each call.
 */
#include "platform/scene/camera.h"

#include "platform/device/screen.h"
#include "platform/scene/object.h"

Camera* Camera::Main() {
    for (Camera* camera : AllRunning()) {
        if (camera->isMain) return camera;
    }
    return nullptr;
}

void Camera::SetDraws(int layer, bool on) {
    const std::uint32_t bit = 1u << layer;
    cullingMask = on ? cullingMask | bit : cullingMask & ~bit;
}

Rect Camera::PixelRect() const {
    const float width = Screen::Width();
    const float height = Screen::Height();
    return {viewport.x * width, viewport.y * height, viewport.width * width,
            viewport.height * height};
}

float Camera::FocalLength() const {
    // A viewport 1080 pixels high at 60 degrees gives 540 / tan(30 degrees), about 935. The floor
    // of one pixel keeps `ScreenRay` from dividing by zero.
    return std::max(PixelRect().height, 1.0f) / 2 / std::tan(fieldOfView * Deg2Rad / 2);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = object->Rotation().Inverse() * (point - object->Position());
    // Level with the camera, the division below has no result.
    if (seen.z == 0) return {};

    const Vec2 pixel = PixelRect().Center() + Vec2{seen.x, seen.y} * (FocalLength() / seen.z);
    return {pixel.x, pixel.y, seen.z};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const Vec2 offset = (pixel - PixelRect().Center()) / FocalLength();
    return {object->Position(), object->Rotation() * Vec3{offset.x, offset.y, 1}.Normalized()};
}
