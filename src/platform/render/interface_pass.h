/*
 * Holds the programs and buffers that live on from frame to frame, and borrows the uploads, which
 * must outlive it.
 */
#pragma once

#include "platform/canvas/draw_list.h"
#include "platform/render/uploads.h"

/// Blends the canvases' quads over the bound framebuffer.
class InterfacePass {
public:
    explicit InterfacePass(Uploads& uploads);

    void Draw(const DrawList& list, Gl::Area screen);

private:
    Uploads& uploads;
    Gl::Program plain;
    Gl::Program textured;
    Gl::VertexArray vertexArray;
    Gl::Buffer buffer;
    QuadIndices indices;
    GpuAtlas atlas{1};
};
