/*
 * Gives interface objects their reactions to the pointer and to time. PressButton and Joystick
 * answer presses, by running an action or by keeping a value that others read, while Pulse and
 * Spinner change their object at every tick. Scale, rotation and the knob's position are the only
 * things they animate.
 */
#include "ui/behaviours.h"

#include "platform/core/clock.h"

namespace {

constexpr float PressedScale = 0.97f;

Sprite MakeCircle() {
    constexpr int Size = 128;
    constexpr float Middle = Size / 2.0f;
    constexpr float Radius = 63;

    auto texture = std::make_shared<Texture>(Size, Size);
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            const float distance = Distance(Vec2{column + 0.5f, row + 0.5f}, {Middle, Middle});
            // Fades the rim over one pixel: the alpha is 1 at a distance of 62.5, 0.5 at 63 and 0
            // at 63.5.
            texture->At(column, row) = K::White.WithAlpha(Radius - distance + 0.5f).Bytes();
        }
    }
    return {texture};
}

}  // namespace

PressButton* PressButton::Make(Element* parent, std::string name, std::string_view text,
                               Action onDown, const K::ButtonOptions& options) {
    Image* face = K::Img(parent, options.skin.background, std::move(name));
    face->Resize({.minW = options.minWidth, .minH = options.height, .flexW = options.flex});
    K::Caption(face, text, options.size, options.skin.text);

    auto* button = face->object->Add<PressButton>();
    button->onDown = std::move(onDown);
    button->interactable = options.enabled;
    return button;
}

void PressButton::OnPressDown(Vec2 /*point*/) {
    if (!interactable) return;

    // The state is set before the action runs, so the action already finds the button down.
    isDown = true;
    object->SetLocalScale(PressedScale);
    if (onDown) onDown();
}

void PressButton::OnPressUp() {
    isDown = false;
    object->SetLocalScale(1);
}

void Pulse::Tick() {
    // The absolute value keeps the object from shrinking below its base scale: by default it
    // swells between 1 and 1.08 times, about 1.6 times a second.
    object->SetLocalScale(baseScale * (1 + amount * std::abs(std::sin(Time::Unscaled() * speed))));
}

void Spinner::Tick() {
    object->Rotate(speed * Time::Delta());
}

const Sprite& Joystick::Circle() {
    static const Sprite circle = MakeCircle();
    return circle;
}

void Joystick::OnPressDown(Vec2 point) {
    // Has to come first, since OnPressDrag ignores a stick that isn't held. The knob then jumps to
    // the finger at once.
    held = true;
    OnPressDrag(point);
}

void Joystick::OnPressDrag(Vec2 point) {
    if (!held) return;

    // With a radius of 95, a finger 190 to the right gives a value of 1 and leaves the knob at 95.
    value = (bg->ToLocal(point) / radius).ClampedTo(1);
    knob->position = value * radius;
}

void Joystick::OnPressUp() {
    held = false;
    value = {};
    // OnDeactivate comes here too, possibly without a knob to move.
    if (knob) knob->position = {};
}
