#pragma once

#include <memory>

#include "platform/render/gl.h"

/// What a camera draws on, and the way from there to the screen: smoothed edges, bloom, vignette.
class Film {
public:
    struct Finish {
        bool antiAliasing = false;
        float bloom = 0;
        float vignette = 0;
    };

    Film();
    ~Film();

    /// A framebuffer with depth, of at least that size, to draw into from its lower-left corner.
    GLuint Load(int width, int height);
    /// Puts the picture that was drawn there, of the area's size, into the area.
    void Develop(Finish finish, GLuint framebuffer, Gl::Area area);

private:
    struct Pictures;

    void SpreadGlow(Gl::Vec4 window);

    Gl::Program extract;
    Gl::Program blur;
    Gl::Program compose;
    Gl::Program smooth;
    std::unique_ptr<Pictures> pictures;
};
