/*
 * Opens the window and plays the game in real time until the window is closed. Play makes the data
 * folder, window and renderer before the App, so the App is destroyed first and its quit hooks
 * still find them. A runtime error on the way ends in a one-line message and a failure status.
 */
#include <chrono>
#include <stdexcept>
#include <utility>

#include "app/app.h"
#include "platform/device/data_folder.h"
#include "platform/device/desktop.h"

namespace {

void RunUntilClosed(App& app, Window& window, Renderer& renderer) {
    using std::chrono::steady_clock;

    steady_clock::time_point lastFrame = steady_clock::now();
    for (window.Poll(); !window.Closed(); window.Poll()) {
        app.SetFocused(window.Focused());
        app.SetPaused(window.Minimized());
        if (app.Paused()) {
            window.WaitForEvent();
            // Restarts the clock, so that the time spent minimized does not reach the game as one
            // huge frame.
            lastFrame = steady_clock::now();
            continue;
        }

        const steady_clock::time_point now = steady_clock::now();
        // The exchange stores this frame's start and yields the previous one, so no time is lost
        // between frames.
        app.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        app.Draw(renderer);
        window.Present();
    }
}

void Play(const LaunchOptions& options) {
    const DataFolder data(options.dataDir);
    Window window(Window::Kind::Desktop, options.size);
    Renderer renderer(Renderer::Output::Window);
    Desktop::SetOpener(Desktop::SystemOpener());

    App app(options);
    RunUntilClosed(app, window, renderer);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    // Any status ends the program, even 0 after the help text.
    if (const std::optional<int> status = options.Parse(argc, argv)) return *status;

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        return Refuse(error.what());
    }
}
