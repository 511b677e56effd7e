/*
 * Opens an SDL window with an OpenGL ES 3 context and ties it to input, screen size and typing.
 * Poll brings SDL up to date with the text field, measures the screen and then handles the waiting
 * events; Present shows a frame and paces the next. Member order matters: video starts SDL before
 * the window and context are made, and they are destroyed in reverse. For an offscreen window the
 * constructor returns before it publishes any size or graphics facts.
 */
#include "platform/device/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/device/text_input.h"
#include "platform/device/window_input.h"

#ifdef __SANITIZE_ADDRESS__
// The leak checker takes the globals of a graphics driver that was unloaded for leaks.
extern "C" int dlclose(void* /*library*/) {
    // Reporting success without unloading keeps every library mapped until the process ends.
    return 0;
}

// The desktop's message bus leaks when it cannot be reached.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace {

constexpr const char* Title = "Ironvale Fit Vidi";
constexpr float UprightAspect = 9.0f / 16;
constexpr float ShareOfDisplay = 0.9f;
constexpr Window::Size SmallestSize{240, 240};
constexpr int UsualRefreshRate = 60;

// Set before SDL_Init, since SDL reads some of them as it starts. Touches must not arrive as mouse
// events too, or one press would be posted twice. Extended text lets long compositions arrive
// whole, as SDL_TEXTEDITING_EXT.
constexpr std::pair<const char*, const char*> Hints[] = {
    {SDL_HINT_APP_NAME, Title},
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_FORCE_EGL, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL would fall back on a driver that shows nothing. Wayland comes first because
/// its X11 stand-in blurs a window on a scaled display.
const char* DesktopDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
}

Window::Size FittingSize() {
    // These bounds stand in when SDL cannot report the display's own.
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    // On 1920 by 1080 the height is the limit: 0.9 * min(1080, 3413) = 972, and the width is 972 *
    // 9 / 16, rounded to 547.
    const float height = ShareOfDisplay * std::min<float>(display.h, display.w / UprightAspect);
    return {RoundToInt(height * UprightAspect), RoundToInt(height)};
}

SDL_Window* OpenWindow(Window::Size size) {
    // SDL applies these attributes when it creates the window and context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString returns null on an error, and a std::string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // SDL reports 0 for an unknown rate, and the zeroed mode gives the same if the query fails.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

}  // namespace

Window::Video::Video(Kind kind) {
    for (const auto& [name, value] : Hints) SDL_SetHint(name, value);
    if (kind == Kind::Desktop) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    } else {
        // Override priority beats an SDL_VIDEODRIVER set in the environment, which the plain hint
        // above gives way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;

    // The destructor does not run for a constructor that throws, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Kind kind, std::optional<Size> size)
    : video(kind),
      window(OpenWindow(size ? *size : FittingSize()), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window the context is null as well, so one check covers both. Throwing from here
    // still destroys the members already built.
    if (!context) Fail("the graphics driver offers no OpenGL ES 3");
    if (kind == Kind::Offscreen) return;

    SDL_SetWindowMinimumSize(window.get(), SmallestSize.width, SmallestSize.height);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; FollowTextInput turns it on again once there is a field.
    SDL_StopTextInput();
    Device::SetGraphics({.api = GlText(GL_VERSION), .device = GlText(GL_RENDERER)});
    MeasureScreen();
}

Window::~Window() = default;

void Window::Poll() {
    FollowTextInput();
    SDL_PumpEvents();
    // Measured after the pump and before the events, so that their positions are converted with
    // the current scale and height.
    MeasureScreen();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvent() const {
    // Given null, SDL leaves the event in its queue for Poll to take.
    SDL_WaitEvent(nullptr);
}

void Window::Present() {
    using namespace std::chrono;
    SDL_GL_SwapWindow(window.get());

    // Not every driver waits for the display. The rate is reported in whole hertz, so pacing one
    // above it never holds back a driver that does.
    const nanoseconds period = nanoseconds(1s) / (RefreshRate(window.get()) + 1);
    const nanoseconds now = steady_clock::now().time_since_epoch();
    // A late frame counts from now, so lost time is not made up by rushing. At 60 Hz the period is
    // 1/61 s, about 16.4 ms; a frame 5 ms early sleeps 5 ms, and the next is due 16.4 ms after
    // that.
    const nanoseconds due = std::max(nanoseconds(nextFrameAt), now);
    std::this_thread::sleep_for(due - now);
    nextFrameAt = (due + period).count();
}

bool Window::Minimized() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool Window::Focused() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_INPUT_FOCUS;
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed = true;
    PostWindowInput(event, pixelsPerPoint);
}

void Window::MeasureScreen() {
    Size points;
    Size pixels;
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    SDL_GL_GetDrawableSize(window.get(), &pixels.width, &pixels.height);
    // A window 800 points wide with 1600 pixels gives 2. The lower bound of 1 avoids dividing by
    // zero.
    pixelsPerPoint = static_cast<float>(pixels.width) / std::max(points.width, 1);
    Screen::Set({.width = pixels.width, .height = pixels.height});
}

void Window::FollowTextInput() {
    const std::optional<Rect> field = TextInput::Field();
    if (field == typedField) return;

    if (field) {
        const auto points = [&](float pixels) { return RoundToInt(pixels / pixelsPerPoint); };
        // SDL wants points from the top. On a screen 960 pixels high at scale 2, a field whose top
        // edge is at 300 starts (960 - 300) / 2 = 330 points down.
        SDL_Rect area{points(field->x), points(Screen::Height() - field->Max().y),
                      points(field->width), points(field->height)};
        SDL_SetTextInputRect(&area);
    }
    if (!field) SDL_StopTextInput();
    // The early return rules out both being empty, so typing starts or stops only when a field
    // appears or goes. One that just moved gets its new rectangle without a restart.
    if (!typedField) SDL_StartTextInput();
    typedField = field;
}
