#pragma once

#include <optional>

#include "platform/core/ref.h"
#include "platform/render/shadow_pass.h"
#include "platform/render/sign_pass.h"

class Camera;
class ReflectionProbe;

/// Draws the scene, lit and graded. A pixel's alpha is 1, less the share of it that blooms.
class ScenePass {
public:
    struct Shot {
        GLuint framebuffer;
        Gl::Area area;
        /// Without one, it draws over the picture that is there.
        std::optional<Color> background;
        const PostProcessVolume* volume = nullptr;
    };

    explicit ScenePass(Uploads& uploads);

    /// Captures the next side of a probe that has asked for it, with this camera's layers and
    /// background. Once a frame.
    void RefreshProbe(const Camera& camera);
    /// True when something in the picture blooms.
    bool Draw(const Camera& camera, const Shot& shot);

private:
    struct Capture {
        Ref<ReflectionProbe> probe;
        int request = 0;
        int faces = 0;
    };

    void Paint(const View& view, const Illumination& light, const Shot& shot);
    void CaptureFace(int face, Vec3 position, const Camera& camera);

    SurfaceShaders shaders;
    MeshQueue meshes;
    ShadowPass shadows;
    SignPass signs;
    Gl::Buffer viewBlock;
    Gl::Buffer lightingBlock;

    Gl::TextureName probeMap;
    /// Null while there is nothing to reflect.
    Ref<ReflectionProbe> reflected;
    Capture capture;
};
