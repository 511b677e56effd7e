#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/render/gl.h"

/// What a camera draws on, and the way from there to the screen: smoothed edges, bloom, vignette.
class Film {
public:
    struct Finish {
        float bloom = 0;
        float vignette = 0;
    };

    explicit Film(Renderer::Smoothing smoothing) : smoothing(smoothing) {}

    /// A framebuffer with depth, of the size of that area of the screen, to draw into.
    GLuint Load(Gl::Area area, bool antiAliasing);
    /// Puts what was drawn since `Load` into its area of the screen's framebuffer.
    void Develop(Finish finish, GLuint screen);
    /// Frees the pictures of every size that was not loaded since this was last called.
    void DropUnused();

private:
    struct Pictures {
        Pictures(int width, int height, bool multisampled);

        Gl::Target glow;
        Gl::Target halfBlurred;
        Gl::Target scene;
        /// With `samples` it is resolved into `scene`; without, it draws straight on it.
        Gl::Framebuffer framebuffer;
        Gl::Renderbuffer samples;
        Gl::Renderbuffer depth;
        bool multisampled;
        bool used = true;
    };

    void SpreadGlow();
    /// One pass over the viewport, by the shader that these `#define` lines select.
    void Cover(const std::string& steps, const Gl::Target& from, Gl::Vec4 amounts = {});

    Renderer::Smoothing smoothing;
    std::map<std::tuple<int, int, bool>, Pictures> bySize;
    std::map<std::string, Gl::Program> programs;

    // Since `Load`.
    Pictures* loaded = nullptr;
    Gl::Area area;
    bool filtered = false;
};
