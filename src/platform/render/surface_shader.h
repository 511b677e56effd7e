#pragma once

#include <compare>
#include <map>

#include "platform/render/gl.h"
#include "platform/scene/mesh.h"

/// What one variant of the surface shader does. A software driver runs both sides of a branch for
/// every pixel, so whatever can be left out is left out when it is compiled.
struct SurfaceFeatures {
    bool depthOnly = false;
    bool skinned = false;
    bool textured = false;
    bool transparent = false;
    bool shadows = false;
    bool lamps = false;
    bool reflections = false;

    auto operator<=>(const SurfaceFeatures&) const = default;
};

/// The shader of every mesh, in the variants that have been asked for so far.
class SurfaceShaders {
public:
    /// Of all the instances of one draw.
    static constexpr int MaxBones = BoneWeights::MaxBones;

    void Use(SurfaceFeatures features);

private:
    std::map<SurfaceFeatures, Gl::Program> variants;
};
