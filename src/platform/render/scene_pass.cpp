/*
 * Turns a camera and a shot into a lit picture, and keeps a small cube map of the surroundings for
 * shiny surfaces. Draw builds the view and its light, gathers the meshes, lets the shadow pass add
 * to the light's block, and only then uploads that block and paints. RefreshProbe spreads a
 * capture over six calls, one cube face each, through the same mesh queue and the same Paint.
 * Reflections switch on once a capture is complete.
 */
#include "platform/render/scene_pass.h"

#include "platform/core/lists.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "platform/scene/object.h"

namespace {

constexpr int ProbeSize = 64;
// Sides of 64, 32, 16, 8 and 4 pixels. The surface shader's ProbeLevels of 4.0 is the last of
// these counted from 0, so the two change together.
constexpr int ProbeLevels = 5;
constexpr View::Lens ProbeLens{90, 0.3f, 30};

/// Forward and up for each face of a cube map, which holds the world upside down.
constexpr std::pair<Vec3, Vec3> ProbeFaces[] = {
    {Vec3::Right, Vec3::Up},    {-Vec3::Right, Vec3::Up},  {Vec3::Down, Vec3::Forward},
    {Vec3::Up, -Vec3::Forward}, {Vec3::Forward, Vec3::Up}, {-Vec3::Forward, Vec3::Up},
};

View ViewOf(const Camera& camera, Gl::Area area) {
    const float farClip = std::min(camera.farClip, Illumination::Visibility(camera.cullingMask));
    return View::Perspective(Matrix::Compose(camera.object->Position(), camera.object->Rotation()),
                             {camera.fieldOfView, camera.nearClip, farClip}, area,
                             camera.cullingMask);
}

}  // namespace

ScenePass::ScenePass(Uploads& uploads) : meshes(uploads, shaders), shadows(uploads, shaders) {
    Gl::Bind(Gl::Unit::Probe, probeMap, GL_TEXTURE_CUBE_MAP);
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, ProbeLevels, GL_RGBA8, ProbeSize, ProbeSize);
    Gl::SetSampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR_MIPMAP_NEAREST);
}

bool ScenePass::Draw(const Camera& camera, const Shot& shot) {
    const View view = ViewOf(camera, shot.area);
    Illumination light(view, shot.volume);
    const bool reflections = reflected && reflected->Running() && !light.studio;
    meshes.Gather(view,
                  {.shadows = light.shadows, .lamps = light.lamps, .reflections = reflections});
    if (light.shadows && meshes.Extent()) shadows.Draw(view, *meshes.Extent(), light);
    Paint(view, light, shot);
    return meshes.Glows();
}

void ScenePass::Paint(const View& view, const Illumination& light, const Shot& shot) {
    glBindFramebuffer(GL_FRAMEBUFFER, shot.framebuffer);
    view.Apply(viewBlock);
    Gl::FillBlock(Gl::Block::Lighting, lightingBlock, light.block);
    if (const auto& color = shot.background) glClearColor(color->r, color->g, color->b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (shot.background ? GL_COLOR_BUFFER_BIT : 0));

    // Signs go after the opaque meshes, whose depth can hide them, and before the transparent
    // ones, which blend over them.
    meshes.DrawOpaque();
    signs.Draw(view);
    meshes.DrawTransparent();
}

void ScenePass::RefreshProbe(const Camera& camera) {
    if (ReflectionProbe::AllRunning().empty()) return;

    ReflectionProbe* probe = ReflectionProbe::AllRunning().front();
    // A new probe or a new request starts again at face 0. After a first request, six calls draw
    // faces 0 to 5, and later calls return at the check below.
    if (probe != capture.probe || probe->Requests() != capture.request) {
        capture = {probe, probe->Requests()};
    }
    if (capture.request == 0 || capture.faces == Count(ProbeFaces)) return;

    CaptureFace(capture.faces++, probe->object->Position(), camera);
    if (capture.faces < Count(ProbeFaces)) return;

    Gl::Bind(Gl::Unit::Probe, probeMap, GL_TEXTURE_CUBE_MAP);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    reflected = probe;
}

void ScenePass::CaptureFace(int face, Vec3 position, const Camera& camera) {
    const Gl::Framebuffer framebuffer;
    const Gl::Renderbuffer depth;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Faces count in GL's order, +X, -X, +Y, -Y, +Z, -Z, which ProbeFaces has to follow. Face 2,
    // +Y, gets the look down because the map is upside down; the surface shader flips the
    // direction's y to match.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, probeMap, 0);
    Gl::AttachDepth(depth, ProbeSize, ProbeSize);

    const Shot shot{framebuffer, {0, 0, ProbeSize, ProbeSize}, camera.background};
    const auto [forward, up] = ProbeFaces[face];
    const Matrix pose{Cross(up, forward), up, forward, position};
    const View view = View::Perspective(pose, ProbeLens, shot.area, camera.cullingMask);
    // Reflections stay off below: the probe's map is the target here, and sampling it would read
    // what is being written.
    const Illumination light(view, nullptr);
    // No shadow map is drawn, but asking for the cameras' shaders saves compiling others.
    meshes.Gather(view, {.shadows = light.shadows, .lamps = light.lamps});
    Paint(view, light, shot);
}
