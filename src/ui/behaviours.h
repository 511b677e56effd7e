#pragma once

#include "ui/kit.h"

/// A button that acts on the press itself: once, however long it is held.
class PressButton : public Component, public PointerHandler {
public:
    /// A rounded image with a caption, and a `PressButton` on it.
    static PressButton* Make(Element* parent, std::string name, std::string_view text,
                             Action onDown, const K::ButtonOptions& options);

    Image* Face() const { return object->Get<Image>(); }

    void OnPressDown(Vec2 point) override;
    void OnPressExit() override { OnPressUp(); }
    void OnPressUp() override;

    Action onDown;
    bool isDown = false;
};

/// Makes its object throb, to draw the eye.
class Pulse : public Component {
public:
    void OnCreate() override { baseScale = object->LocalScale(); }
    void Tick() override;
    void OnDeactivate() override { object->SetLocalScale(baseScale); }

    float amount = 0.08f;
    float speed = 5;

private:
    Vec3 baseScale;
};

/// Keeps its object turning.
class Spinner : public Component {
public:
    void Tick() override;

    Vec3 speed{0, 300, 0};  ///< Degrees a second.
};

/// The on-screen stick, on its background. Hiding it lets it go.
class Joystick : public Component, public PointerHandler {
public:
    /// A white disc.
    static const Sprite& Circle();

    /// Within the unit disc.
    Vec2 Value() const { return value; }
    bool Held() const { return held; }

    void OnPressDown(Vec2 point) override;
    void OnPressDrag(Vec2 point) override;
    void OnPressUp() override;
    void OnDeactivate() override { OnPressUp(); }

    Ref<Element> bg;
    Ref<Element> knob;
    float radius = 100;

private:
    Vec2 value;
    bool held = false;
};
