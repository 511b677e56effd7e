#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/device/data_folder.h"
#include "platform/device/desktop.h"

struct PlayerOptions : LaunchOptions {
    std::optional<DateTime> now;  ///< In UTC.
    std::optional<std::int64_t> seed;

    /// As `LaunchOptions::Parse`, with `--now` and `--seed`; `--data-dir` is required.
    std::optional<int> Parse(int argc, const char* const* argv);
};

/// Ends the command under way with this as its error.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, const Args&... args) {
    throw std::runtime_error(fmt::vformat(pattern, fmt::make_format_args(args...)));
}

/// The real game with no display and a clock of its own, from its boot screen until this goes.
/// One in the life of a process: the game's services do not start twice.
class Player {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double FrameSeconds = 1.0 / FramesPerSecond;
    /// The frame of a slow device, which gets a test through a long stretch of the game sooner.
    static constexpr double LongFrameSeconds = 0.1;

    explicit Player(const PlayerOptions& options);
    ~Player();

    /// While the game is paused no frame runs, and only the calendar moves.
    void RunFrame(double seconds = FrameSeconds);
    void RunSeconds(double seconds);
    /// False when that many seconds ran without it coming true.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Runs frames until the game has seen all the input that was posted.
    void DeliverInput();

    bool Paused() const { return app->Paused(); }
    void SetPaused(bool paused);

    /// Draws the frame that was last run, to completion.
    DrawStats Draw();
    Texture Picture();

    /// What was handed to the browser and to the share sheet, oldest first.
    std::vector<std::string> opened;
    std::vector<Desktop::Shared> shared;

private:
    void KeepToRealTime();

    DataFolder data;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    std::optional<App> app;
    bool realTime;
    double nextFrameAt = 0;
};

/// Milliseconds of real time, from no particular start.
double RealMilliseconds();
