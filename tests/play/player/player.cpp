/*
 * Runs the game without a display, on a clock that the caller moves frame by frame. The
 * constructor sets time, chance, screen size and the opener before it starts the app, and RunFrame
 * is where the app steps; RunSeconds, RunUntil and DeliverInput repeat it. Frames are free to run
 * as fast as they can, unless a server or content address is given, which ties them to real time.
 */
#include "play/player/player.h"

#include <charconv>
#include <chrono>
#include <thread>

#include "platform/core/random.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/scene/screenshot.h"

namespace {

/// The renderer draws into memory of its own, so the surface need only exist.
constexpr Window::Size TokenSurface{16, 16};

}  // namespace

std::optional<int> PlayerOptions::Parse(int argc, const char* const* argv) {
    const auto takeNow = [this](const std::string& value) {
        now = DateTime::Parse(value);
        return now.has_value();
    };
    const auto takeSeed = [this](const std::string& value) {
        const char* const end = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data(), end, seed.emplace());
        // Both tests are needed: 12x gives no error but stops at the x, while a number too large
        // for 64 bits is read to its end with an error.
        return stop == end && error == std::errc{};
    };
    const std::optional<int> status = LaunchOptions::Parse(
        argc, argv,
        {{"--now", "TIME", "the time to start at, such as 2026-12-26T03:00:00Z", takeNow},
         {"--seed", "N", "the whole number that decides all chance", takeSeed}});
    // A status from the base parser has settled the launch already, so the missing folder is not
    // reported on top of it.
    if (!status && dataDir.empty()) return Refuse("--data-dir is required (try --help)");
    return status;
}

Player::Player(const PlayerOptions& options)
    : data(options.dataDir), realTime(!options.serverUrl.empty() || !options.contentUrl.empty()) {
    Clock::Set(options.now.value_or(Clock::UtcNow()));
    if (options.seed) Random::Seed(*options.seed);
    if (options.size) Screen::Set({.width = options.size->width, .height = options.size->height});

    const auto browse = [this](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    Desktop::SetOpener({browse, [this](const Desktop::Shared& item) { shared.push_back(item); }});

    app.emplace(options);
    RunFrame();
}

Player::~Player() {
    // The app goes while the opener still works; the opener then goes because its functions hold
    // this object's address.
    app.reset();
    Desktop::SetOpener({});
}

void Player::RunFrame(double seconds) {
    if (realTime) KeepToRealTime();
    if (app->Paused()) return Clock::Set(Clock::UtcNow().AddSeconds(seconds));

    app->Step(seconds);
    if (Screenshot::Wanted()) Draw();
}

void Player::RunSeconds(double seconds) {
    // Whole frames only: 0.5 s gives 30, while 0.008 s rounds from 0.48 to none.
    for (int left = RoundToInt(seconds * FramesPerSecond); left > 0; --left) RunFrame();
}

bool Player::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds still
    // tests it once.
    for (int left = RoundToInt(seconds * FramesPerSecond); !done(); --left) {
        if (left <= 0) return false;
        RunFrame();
    }
    return true;
}

// A frame may pause the game with input still waiting. Without the second test the loop would
// never end, since a paused RunFrame does not step the app.
void Player::DeliverInput() {
    while (Input::Pending() && !app->Paused()) RunFrame();
}

void Player::SetPaused(bool paused) {
    if (paused) app->SetFocused(false);
    app->SetPaused(paused);
    if (!paused) app->SetFocused(true);
}

DrawStats Player::Draw() {
    // Made at the first draw and then kept. The window comes first, as the renderer needs a
    // surface to exist.
    if (!window) window.emplace(Window::Kind::Offscreen, TokenSurface);
    if (!renderer) renderer.emplace(Renderer::Output::Memory);

    const DrawStats stats = app->Draw(*renderer);
    renderer->Finish();
    return stats;
}

Texture Player::Picture() {
    Draw();
    return renderer->ReadPixels();
}

// Time spent between commands is not made up for.
void Player::KeepToRealTime() {
    const double now = RealMilliseconds();
    // If a frame is due at 1000 ms and it is 990, this sleeps 10 ms and the next is due at about
    // 1016.7. If it is 5000 already, there is no sleep and the next is due at about 5016.7.
    const double due = std::max(nextFrameAt, now);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - now));
    nextFrameAt = due + FrameSeconds * 1000;
}

double RealMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}
