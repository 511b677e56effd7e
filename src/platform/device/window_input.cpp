/*
 * Translates SDL events into InputEvents and posts them to the input queue. SDL measures from the
 * top left, in points for the mouse and in fractions of the window for fingers, while the queue
 * takes pixels from the lower left, so the two are converted separately. Two things last between
 * calls: the latest mouse position, which wheel events borrow, and the table that gives fingers
 * their pointer ids.
 */
#include "platform/device/window_input.h"

#include <SDL.h>

#include <vector>

#include "platform/core/lists.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace {

using Type = InputEvent::Type;

Vec2 mouse;

/// The system's id of each finger that is down, at the place of its pointer id.
std::vector<std::optional<SDL_FingerID>> fingers;

void PostMouse(Type type, int x, int y, float pixelsPerPoint) {
    // The half aims at the centre of a point. At scale 2 on a screen 960 high, the point 10, 20
    // becomes 21, 919.
    mouse = {(x + 0.5f) * pixelsPerPoint, Screen::Height() - (y + 0.5f) * pixelsPerPoint};
    Input::Post({.type = type, .position = mouse});
}

void PostWheel(const SDL_MouseWheelEvent& wheel) {
    // Smooth wheels report parts of a notch: 0.5 becomes 60.
    Input::Post(
        {.type = Type::Wheel, .position = mouse, .wheel = wheel.preciseY * Input::WheelNotch});
}

void PostFinger(Type type, const SDL_TouchFingerEvent& finger) {
    // Types above DIRECT are touchpads, which steer the mouse cursor rather than touch a place on
    // the screen.
    const bool touchpad = SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (touchpad) return;

    if (type == Type::PointerDown) {
        // The table grows only when it has no free slot. If finger 0 lifts while finger 1 stays
        // down, the next finger becomes 0 again.
        if (!IsIn(fingers, std::nullopt)) fingers.emplace_back();
        fingers[IndexIn(fingers, std::nullopt)] = finger.fingerId;
    }
    const int pointer = IndexIn(fingers, finger.fingerId);
    if (pointer < 0) return;

    // The slot is freed for the next finger, while pointer still holds the index that the release
    // is posted with.
    if (type == Type::PointerUp) fingers[pointer].reset();
    // A finger at 0.25, 0.25 on a 540 by 960 screen lands at 135, 720.
    const Vec2 position = Vec2{finger.x, 1 - finger.y} * Screen::Size();
    Input::Post({.type = type, .pointer = pointer, .position = position});
}

void PostKey(Type type, const SDL_KeyboardEvent& key) {
    // The keypad's Enter is posted as Return, so code that reads keys has one value to check.
    const bool enter = key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    Input::Post({.type = type,
                 .key = enter ? Key::Return : static_cast<Key>(key.keysym.scancode),
                 .repeat = key.repeat != 0,
                 .shift = (key.keysym.mod & KMOD_SHIFT) != 0,
                 .control = (key.keysym.mod & KMOD_CTRL) != 0});
}

}  // namespace

void PostWindowInput(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostMouse(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                      event.button.x, event.button.y, pixelsPerPoint);
            break;
        case SDL_MOUSEMOTION:
            PostMouse(Type::PointerMove, event.motion.x, event.motion.y, pixelsPerPoint);
            break;
        case SDL_MOUSEWHEEL: PostWheel(event.wheel); break;
        case SDL_FINGERDOWN: PostFinger(Type::PointerDown, event.tfinger); break;
        case SDL_FINGERMOTION: PostFinger(Type::PointerMove, event.tfinger); break;
        case SDL_FINGERUP: PostFinger(Type::PointerUp, event.tfinger); break;
        case SDL_KEYDOWN: PostKey(Type::KeyDown, event.key); break;
        case SDL_KEYUP: PostKey(Type::KeyUp, event.key); break;
        case SDL_TEXTINPUT: Input::Post({.type = Type::Text, .text = event.text.text}); break;
        case SDL_TEXTEDITING:
            Input::Post({.type = Type::Composition, .text = event.edit.text});
            break;
        case SDL_TEXTEDITING_EXT:
            Input::Post({.type = Type::Composition, .text = event.editExt.text});
            // SDL leaves this text for the receiver to free. The event posted above holds its own
            // copy.
            SDL_free(event.editExt.text);
            break;
        default: break;
    }
}
