/*
 * Composes a frame. The screen is cleared, then each base camera that still shows is drawn with
 * its overlays into the film and developed onto the screen, and the interface goes on top.
 * `Passes` holds everything that lives on the GPU, and the public class forwards to it. The
 * screen's size is settled once, at the start of a frame, and reading pixels back relies on it.
 */
#include "platform/render/renderer.h"

#include <optional>
#include <span>
#include <vector>

#include "platform/core/text.h"
#include "platform/device/screen.h"
#include "platform/render/film.h"
#include "platform/render/interface_pass.h"
#include "platform/render/scene_pass.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"

namespace {

std::vector<const Camera*> BaseCameras() {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::AllRunning()) {
        if (!camera->overlay) cameras.push_back(camera);
    }
    // Cameras of equal order stay in the order in which they were listed.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

/// Without those whose picture a later one would paint over whole.
std::span<const Camera* const> Uncovered(std::span<const Camera* const> cameras) {
    // Searching from the back finds the last camera that fills the screen. If the second of three
    // does, the second and third remain.
    for (std::size_t i = cameras.size(); i-- > 0;) {
        if (cameras[i]->viewport == Rect{0, 0, 1, 1}) return cameras.subspan(i);
    }
    return cameras;
}

// Rounds the edges and not the size, so that neighbours meet without a gap: edges at 0, 333.3 and
// 666.7 give widths of 333 and 334.
Gl::Area AreaOf(const Camera& camera) {
    const Rect rect = camera.PixelRect();
    const int x = RoundToInt(rect.x);
    const int y = RoundToInt(rect.y);
    return {x, y, RoundToInt(rect.Max().x) - x, RoundToInt(rect.Max().y) - y};
}

const PostProcessVolume* VolumeOf(const Camera& camera) {
    const auto volumes = PostProcessVolume::AllRunning();
    return camera.postProcessing && !volumes.empty() ? volumes.front() : nullptr;
}

}  // namespace

class Renderer::Passes {
public:
    Passes(Output output, Smoothing smoothing) : output(output), film(smoothing) {
        glDepthFunc(GL_LEQUAL);
        // Alpha has a factor of its own so that coverage adds up: 0.5 over an opaque pixel gives
        // 0.5 + 0.5 = 1, where the colour's factor would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void Draw(const DrawList& list) {
        uploads.Tidy();
        film.DropUnused();
        ClearScreen();

        const std::vector<const Camera*> cameras = BaseCameras();
        // The probe follows the first base camera, even one that a later camera covers.
        if (!cameras.empty()) scene.RefreshProbe(*cameras.front());
        for (const Camera* camera : Uncovered(cameras)) DrawStack(*camera);

        glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
        flat.Draw(list, screen);
    }

    Texture ReadPixels() const {
        Texture shot(screen.width, screen.height);
        glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
        glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
        return shot;
    }

private:
    // Framebuffer 0 is the context's own surface.
    GLuint ScreenFramebuffer() const { return memory ? GLuint{memory->framebuffer} : 0; }

    void ClearScreen() {
        const Gl::Area next{0, 0, std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)};
        // Compares with the last frame's size, so it must come before `screen` is replaced. The
        // picture in memory is remade only when the size changes.
        if (output == Output::Memory && next != screen) memory.emplace(next.width, next.height);
        screen = next;
        glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
        Gl::SetViewport(screen);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    /// A camera and its overlays, finished as one picture.
    void DrawStack(const Camera& camera) {
        const Gl::Area area = AreaOf(camera);
        if (area.width <= 0 || area.height <= 0) return;

        const GLuint framebuffer = film.Load(area, camera.antiAliasing);
        const Gl::Area whole{0, 0, area.width, area.height};
        const PostProcessVolume* volume = VolumeOf(camera);
        // Overlays pass no background, which keeps the picture beneath them. Their volumes reach
        // only their own scene draw; bloom and vignette come from the base camera's.
        bool glows = scene.Draw(camera, {framebuffer, whole, camera.background, volume});
        for (const Camera* overlay : camera.stack) {
            if (!overlay || !overlay->Running() || !overlay->overlay) continue;
            glows |= scene.Draw(*overlay, {framebuffer, whole, std::nullopt, VolumeOf(*overlay)});
        }
        film.Develop({.bloom = volume && glows ? volume->bloom : 0,
                      .vignette = volume ? volume->vignette : 0},
                     ScreenFramebuffer());
    }

    Output output;
    Gl::Area screen;
    std::optional<Gl::Target> memory;
    // Declared before the passes that refer to it, so it is built before them and destroyed after.
    Uploads uploads;
    ScenePass scene{uploads};
    Film film;
    InterfacePass flat{uploads};
};

Renderer::Smoothing Renderer::AffordableSmoothing() {
    const char* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Contains(driver, "llvmpipe") ? Smoothing::Filter : Smoothing::Multisample;
}

Renderer::Renderer(Output output, Smoothing smoothing)
    : passes(std::make_unique<Passes>(output, smoothing)) {}

// Defined here because the unique pointer needs the complete `Passes` to delete it.
Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const DrawList& interface) {
    // Drops what was counted between frames.
    Gl::TakeStats();
    passes->Draw(interface);
    return Gl::TakeStats();
}

void Renderer::Finish() const {
    glFinish();
}

Texture Renderer::ReadPixels() const {
    return passes->ReadPixels();
}
