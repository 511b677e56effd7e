#pragma once

#include "app/launch_options.h"
#include "platform/render/renderer.h"

/// One run of the game, from the boot screen to the quit hooks, for whoever supplies its time and
/// its input: the window or the script player. A process has one, and a `DataFolder` around it.
class App {
public:
    explicit App(const LaunchOptions& options);
    ~App();

    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs a frame that many seconds after the last one.
    void Step(double seconds);
    /// Draws the frame that was last run, and hands it to a routine that asked for a screenshot.
    DrawStats Draw(Renderer& renderer);

    /// In the background. Whoever steps the frames stops doing so meanwhile.
    bool Paused() const { return paused; }
    void SetPaused(bool now);
    void SetFocused(bool now);

private:
    bool paused = false;
    bool focused = true;
};
