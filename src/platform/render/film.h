#pragma once

#include <map>
#include <string>

#include "platform/render/gl.h"

/// What a camera draws on, and the way from there to the screen: smoothed edges, bloom, vignette.
class Film {
public:
    struct Finish {
        bool antiAliasing = false;
        float bloom = 0;
        float vignette = 0;
    };

    /// A framebuffer of that size, with depth, to draw into.
    GLuint Load(int width, int height);
    /// Puts the picture that was drawn at the area's size into that area of the framebuffer.
    void Develop(Finish finish, GLuint framebuffer, Gl::Area area);
    /// Frees the pictures of every size that was not loaded since this was last called.
    void DropUnused();

private:
    struct Pictures {
        Pictures(int width, int height);

        Gl::Target glow;
        Gl::Target halfBlurred;
        Gl::Target scene;
        Gl::Renderbuffer depth;
        bool used = true;
    };

    void SpreadGlow(const Pictures& pictures);
    /// One pass over the viewport, by the shader that these `#define` lines select.
    void Cover(const std::string& steps, const Gl::Target& from, Gl::Vec4 amounts = {});

    std::map<std::pair<int, int>, Pictures> bySize;
    std::map<std::string, Gl::Program> programs;
};
