#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/geometry.h"

struct SDL_Window;
union SDL_Event;

/// The one surface that the game is drawn on. Its OpenGL ES 3 context is current while it lives.
class Window {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    enum class Kind {
        Desktop,    ///< Feeds `Input`, `Screen` and `Device::Graphics`.
        Offscreen,  ///< Needs no display, and feeds nothing.
    };

    /// Without a size it is upright and fits the display. Throws `std::runtime_error`, with a line
    /// for the player, when there is no display or no OpenGL ES 3.
    Window(Kind kind, std::optional<Size> size);
    ~Window();

    /// Takes in what has happened since the last call.
    void Poll();
    /// Sleeps until there is something to poll.
    void WaitForEvent() const;
    /// Shows what was drawn, and returns when the display is ready for another frame.
    void Present();

    /// It was closed, or the process was asked to end.
    bool Closed() const { return closed; }
    bool Minimized() const;
    bool Focused() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void MeasureScreen();
    void FollowTextInput();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    float pixelsPerPoint = 1;
    std::optional<Rect> typedField;
    std::int64_t nextFrameAt = 0;  ///< Nanoseconds of the steady clock.
    bool closed = false;
};
