#pragma once

#include <memory>

#include "platform/canvas/draw_list.h"
#include "platform/scene/texture.h"

/// What one frame asked of the graphics driver, over all its passes.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the open scene and the interface over it, at the size of `Screen`, and changes neither.
/// One OpenGL ES 3 context must be current for as long as it lives. Main thread only.
class Renderer {
public:
    enum class Output {
        Window,  ///< The context's own surface, which needs no depth buffer.
        Memory,  ///< A picture of its own, whatever the size of the context's surface.
    };

    /// How a camera with `antiAliasing` gets its edges.
    enum class Smoothing {
        Multisample,  ///< Four samples a pixel.
        Filter,       ///< A blur along edges: softer, and on a software driver half the work.
    };

    /// Multisampling, unless the driver draws in software.
    static Smoothing AffordableSmoothing();

    explicit Renderer(Output output, Smoothing smoothing = AffordableSmoothing());
    ~Renderer();

    /// Every running camera in its order, then the interface. The driver may still be at work when
    /// this returns.
    DrawStats Draw(const DrawList& interface);
    /// Waits until the driver has drawn the frame.
    void Finish() const;
    /// The last frame. Read a window's before presenting it.
    Texture ReadPixels() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};
