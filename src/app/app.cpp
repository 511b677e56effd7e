/*
 * Fixes the order in which one run of the game calls the platform's services. Construction wires
 * and opens the boot scene, Step runs a frame, Draw shows it, and destruction announces the quit
 * while the scene is still open.
 */
#include "app/app.h"

#include <utility>

#include "app/wiring.h"
#include "platform/canvas/overlay.h"
#include "platform/core/clock.h"
#include "platform/core/lists.h"
#include "platform/device/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/screenshot.h"
#include "startup/crash_log.h"

App::App(const LaunchOptions& options) {
    CrashLog::Init();
    // Defines BootScene, so it must come before the scene is opened.
    Wire(options);
    Scene::Open(BootScene);
}

App::~App() {
    Scene::NotifyQuit();
    Scene::Close();
}

void App::Step(double seconds) {
    Time::Advance(seconds);
    Input::BeginFrame();
    Overlay::HandleInput();
    Scene::Step();
    Scene::DrawImmediateGui();
    Overlay::Settle();
}

DrawStats App::Draw(Renderer& renderer) {
    CrashLog::OnRender(Count(Camera::AllRunning()));
    const DrawStats stats = renderer.Draw(Overlay::Draw());
    // The pixels are read after the frame has been drawn, so the screenshot shows this frame.
    if (Screenshot::Wanted()) Screenshot::Deliver(renderer.ReadPixels());
    return stats;
}

void App::SetPaused(bool now) {
    // The main loop calls this every frame. The exchange yields the old value, so only a change
    // goes on to notify the scene.
    if (std::exchange(paused, now) == now) return;
    if (paused) Input::ReleaseAll();
    Scene::NotifyPause(paused);
}

void App::SetFocused(bool now) {
    if (std::exchange(focused, now) != now) Scene::NotifyFocus(focused);
}
