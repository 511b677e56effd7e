#pragma once

#include "platform/render/gl.h"

/// The yardstick for a drawn frame: 500 instanced lit spheres of 252 triangles with a 1024² shadow
/// pass, at 540 x 960, in as little OpenGL as will draw them. It needs a current context.
class ReferenceFrame {
public:
    ReferenceFrame();

    /// To completion.
    void Draw() const;

private:
    Gl::Program depthOnly;
    Gl::Program lit;
    Gl::VertexArray vertexArray;
    Gl::Buffer vertices, indices, centers;
    Gl::Target picture;
    Gl::Renderbuffer depth;
    Gl::TextureName shadowMap;
    Gl::Framebuffer shadowFramebuffer;
};
