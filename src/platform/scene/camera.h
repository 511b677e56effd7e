#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

/// Draws the scene as seen along its object's +z. Screen points are pixels from the lower left.
class Camera : public Listed<Camera> {
public:
    /// The running camera that is marked `isMain`, or null.
    static Camera* Main();

    bool Draws(int layer) const { return (cullingMask >> layer & 1) != 0; }
    void SetDraws(int layer, bool on);

    /// The viewport in pixels.
    Rect PixelRect() const;
    /// The pixel in x and y, and in z the distance ahead of the camera: negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenRay(Vec2 pixel) const;

    bool isMain = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 300;
    Color background = Color::Black;
    /// One bit for each layer that it draws.
    std::uint32_t cullingMask = ~0u;
    /// As fractions of the screen.
    Rect viewport{0, 0, 1, 1};
    /// Cameras draw in ascending order.
    int order = 0;
    bool postProcessing = true;
    bool antiAliasing = true;

    /// An overlay draws only as part of another camera's stack, over that camera's picture.
    bool overlay = false;
    std::vector<Ref<Camera>> stack;

private:
    /// How many pixels one metre covers at a distance of one metre.
    float FocalLength() const;
};
