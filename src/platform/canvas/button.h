#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/pointer.h"
#include "platform/core/signal.h"

/// An image that acts when a press is released on it.
class Button : public Image, public PointerHandler {
public:
    using Image::Image;

    /// May be empty, and may destroy the button.
    Action onClick;
    Color pressedTint{0.85f, 0.85f, 0.85f};
    Color disabledTint{1, 1, 1, 0.45f};

    void OnPressDown(Vec2 /*point*/) override { pressed = true; }
    void OnPressExit() override { pressed = false; }
    void OnPressUp() override { pressed = false; }

    void OnClick() override {
        // A copy runs, since the action may replace itself.
        if (interactable && onClick) Action{onClick}();
    }

protected:
    Color Tint() const override {
        if (!interactable) return disabledTint;
        return pressed ? pressedTint : Color::White;
    }

private:
    bool pressed = false;
};
