#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include "platform/device/screen.h"

class Renderer::Passes {};

Renderer::Renderer(Output) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const DrawList&) {
    glClear(GL_COLOR_BUFFER_BIT);
    return {};
}

void Renderer::Finish() const {
    glFinish();
}

Texture Renderer::ReadPixels() const {
    Texture shot{Screen::Width(), Screen::Height()};
    shot.pixels.resize(shot.width * shot.height);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}
