/*
 * Turns a queue of events into the state of one frame. Post adds at the back; BeginFrame clears
 * what belonged to the last frame, then applies events from the front until MustWait holds one
 * back. That event and those behind it stay queued in order for a later frame. Held keys and
 * pointers carry over between frames, while presses, wheel travel and the event list start afresh.
 */
#include "platform/device/input.h"

#include <SDL_keyboard.h>

#include <deque>
#include <utility>
#include <vector>

#include "platform/core/lists.h"
#include "platform/core/text.h"

namespace {

using Type = InputEvent::Type;

std::deque<InputEvent> queue;

Pointer primary;
std::vector<Pointer> touches;
std::vector<Key> heldKeys;

/// What only this frame sees.
struct FrameInput {
    std::vector<InputEvent> events;
    // Pointers that went down or up in this frame. Further moves, presses and releases from them
    // wait.
    std::vector<int> switchedPointers;
    std::vector<Key> pressedKeys;
    float wheel = 0;
} frame;

/// It would hide a press or a release that this frame has yet to see.
bool MustWait(const InputEvent& event) {
    switch (event.type) {
        case Type::PointerDown:
            // A release of the primary pointer also holds back presses by other pointers, so the
            // next one can take over as primary in a frame of its own.
            return primary.released || IsIn(frame.switchedPointers, event.pointer);
        case Type::PointerMove:
        case Type::PointerUp: return IsIn(frame.switchedPointers, event.pointer);
        // A key tapped between two frames is thus held for one whole frame before its release is
        // applied.
        case Type::KeyUp: return IsIn(frame.pressedKeys, event.key);
        default: return false;
    }
}

void Follow(Pointer& pointer, const InputEvent& event) {
    pointer.id = event.pointer;
    pointer.position = event.position;
    if (event.type == Type::PointerDown) pointer.pressed = pointer.held = true;
    // Only a pointer that was held counts as released, so a stray release reports nothing.
    if (event.type == Type::PointerUp) pointer.released = std::exchange(pointer.held, false);
}

void ApplyToPointers(const InputEvent& event) {
    if (event.type != Type::PointerMove) frame.switchedPointers.push_back(event.pointer);

    const bool finger = event.pointer != MousePointer;
    const bool idle = !primary.held && !primary.released && touches.empty();
    // A mouse event of any type claims an idle primary, but a finger has to go down to do so.
    // While another finger still rests on the screen, touches is not empty and the primary keeps
    // its id.
    const bool takesOver = idle && (!finger || event.type == Type::PointerDown);
    if (takesOver || event.pointer == primary.id) Follow(primary, event);
    if (!finger) return;

    Pointer* touch = FindIn(touches, [&](const Pointer& p) { return p.id == event.pointer; });
    if (!touch && event.type == Type::PointerDown) touch = &touches.emplace_back();
    if (touch) Follow(*touch, event);
    // Lifted fingers leave at once, which is why BeginFrame resets only the pressed flag of
    // touches. This comes last because erasing invalidates the touch pointer.
    std::erase_if(touches, [](const Pointer& p) { return !p.held; });
}

void Apply(const InputEvent& event) {
    switch (event.type) {
        case Type::PointerDown:
        case Type::PointerMove:
        case Type::PointerUp: ApplyToPointers(event); break;
        case Type::Wheel: frame.wheel += event.wheel; break;
        case Type::KeyDown:
            // A key already held gives no second press, even if the event is not marked as a
            // repeat.
            if (event.repeat || Input::Held(event.key)) break;
            heldKeys.push_back(event.key);
            frame.pressedKeys.push_back(event.key);
            break;
        case Type::KeyUp: std::erase(heldKeys, event.key); break;
        case Type::Text:
        case Type::Composition: break;
    }
}

void PostRelease(const Pointer& pointer) {
    Input::Post({.type = Type::PointerUp, .pointer = pointer.id, .position = pointer.position});
}

}  // namespace

const Pointer& Input::Primary() {
    return primary;
}

std::span<const Pointer> Input::Touches() {
    return touches;
}

float Input::Wheel() {
    return frame.wheel;
}

bool Input::Held(Key key) {
    return IsIn(heldKeys, key);
}

bool Input::Pressed(Key key) {
    return IsIn(frame.pressedKeys, key);
}

std::span<const InputEvent> Input::Events() {
    return frame.events;
}

std::optional<Key> Input::KeyNamed(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

void Input::Post(InputEvent event) {
    if (!event.text.empty()) event.text = Normalize(event.text);
    queue.push_back(std::move(event));
}

void Input::ReleaseAll() {
    // Post only queues, so heldKeys and touches do not change under these loops.
    for (const Key key : heldKeys) Post({.type = Type::KeyUp, .key = key});
    for (const Pointer& touch : touches) PostRelease(touch);
    // A finger that is primary is also in touches and has had its release queued above; only the
    // mouse needs its own.
    if (primary.held && primary.id == MousePointer) PostRelease(primary);
}

bool Input::Pending() {
    return !queue.empty();
}

void Input::BeginFrame() {
    frame = {};
    primary.pressed = primary.released = false;
    for (Pointer& touch : touches) touch.pressed = false;

    while (!queue.empty() && !MustWait(queue.front())) {
        Apply(frame.events.emplace_back(std::move(queue.front())));
        queue.pop_front();
    }
}
