#pragma once

#include "platform/render/illumination.h"
#include "platform/render/mesh_queue.h"

/// The sun's depth map of the ground that a view looks at.
class ShadowPass {
public:
    ShadowPass(Uploads& uploads, SurfaceShaders& shaders);

    /// Draws the map for what the view sees within `seen`, leaves it bound as `shadowMap`, and
    /// tells the light how to read it.
    void Draw(const View& view, const Bounds& seen, Illumination& light);

private:
    MeshQueue casters;
    Gl::TextureName map;
    Gl::Framebuffer framebuffer;
    Gl::Buffer viewBlock;
};
