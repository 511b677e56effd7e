#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"

/// A key by its place on the keyboard. The values are USB usage codes; any other may occur too.
enum class Key {
    None = 0,
    A = 4,
    C = 6,
    D = 7,
    E = 8,
    Q = 20,
    S = 22,
    V = 25,
    W = 26,
    X = 27,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Home = 74,
    Delete = 76,
    End = 77,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
};

/// The pointer id of the mouse. Fingers count from 0.
inline constexpr int MousePointer = -1;

/// One thing that the player did. Positions are pixels from the screen's lower-left corner.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,         ///< Typed text, which ends any composition.
        Composition,  ///< What an input method has composed so far; empty when it gives up.
    };

    Type type = Type::PointerMove;
    int pointer = MousePointer;
    Vec2 position;
    float wheel = 0;  ///< Positive away from the player; see `Input::WheelNotch`.
    Key key = Key::None;
    bool repeat = false;  ///< A `KeyDown` of a key that is being held.
    bool shift = false;
    bool control = false;
    std::string text;  ///< Normalised to NFC on its way through the queue.
};

/// The mouse with its left button, or a finger.
struct Pointer {
    int id = MousePointer;
    Vec2 position;
    bool held = false;
    bool pressed = false;   ///< Went down in this frame.
    bool released = false;  ///< Went up in this frame.
};

/// The player's input as it stands for this frame. Main thread only.
namespace Input {

inline constexpr float WheelNotch = 120;

/// The mouse, or the first finger of the latest touch.
const Pointer& Primary();
/// The fingers on the screen, oldest first.
std::span<const Pointer> Touches();
/// How far the wheel turned in this frame.
float Wheel();

bool Held(Key key);
/// Went down in this frame; repeats do not count.
bool Pressed(Key key);

/// This frame's events in their order.
std::span<const InputEvent> Events();

/// The key that goes by that name: "Space", "W", "Return".
std::optional<Key> KeyNamed(const std::string& name);

/// Queues an event for the next frame. A pointer or key goes down or up once a frame at most, and
/// whatever follows waits its turn: however slow the frames, each press is seen held, where it was.
void Post(InputEvent event);
/// Queues the release of everything held, as when the window loses the keyboard.
void ReleaseAll();
/// Events are queued that no frame has seen.
bool Pending();

/// For the host: takes the next frame's events from the queue.
void BeginFrame();

}  // namespace Input
