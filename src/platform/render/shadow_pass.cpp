#include "platform/render/shadow_pass.h"

namespace {

constexpr int MapSize = 1024;
/// The outermost texels stay empty, so whatever lies beyond the map is in the sun.
constexpr Gl::Area Inner{1, 1, MapSize - 2, MapSize - 2};

/// Metres from the eye at which shadows have faded out. A wide view has more ground to cover.
constexpr float UprightReach = 38;
constexpr float WideReach = 28;
constexpr float FadeLength = 7;
/// Shadows fall on what stands between the ground and this height.
constexpr float HighestReceiver = 8;
/// How far towards the sun a thing may stand and still cast into the map.
constexpr float CasterReach = 60;
/// The map's sides grow by this factor at a time, so its texels keep their size from frame to
/// frame.
constexpr float SizeStep = 1.15f;

// In texels.
constexpr float NormalOffset = 1.3f;
constexpr float FilterRadius = 0.75f;
constexpr float SlopeBias = 1.2f;

float ReachOf(const View& view) {
    return view.area.width > view.area.height ? WideReach : UprightReach;
}

/// The near part of the view that lies above the ground, as a box in the sun's space.
Bounds GroundInView(const View& view, const Matrix& toSunSpace) {
    const Vec3 eye = view.pose.origin;
    const float top = std::max(eye.y, HighestReceiver);
    Bounds box{toSunSpace.Point(eye), {}};
    const auto include = [&](Vec3 from, Vec3 to) {
        if (to.y < 0 && from.y > 0) to = Lerp(from, to, from.y / (from.y - to.y));
        if (to.y >= 0 || from.y > 0 || eye.y <= 0) {
            box.Encapsulate(toSunSpace.Point({to.x, std::min(to.y, top), to.z}));
        }
    };
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 upper = eye + view.Through({side, 1}) * ReachOf(view);
        const Vec3 lower = eye + view.Through({side, -1}) * ReachOf(view);
        include(eye, upper);
        include(eye, lower);
        include(upper, lower);
    }
    return box;
}

/// Moves by whole texels and grows in steps: the edges of shadows do not crawl as the view moves.
Bounds Steadied(Bounds box) {
    for (const int axis : {0, 1}) {
        const float wanted = std::max(box.extents[axis], 1.0f) * (1 + 4.0f / MapSize);
        box.extents[axis] = std::pow(SizeStep, std::ceil(std::log(wanted) / std::log(SizeStep)));
        const float texel = 2 * box.extents[axis] / Inner.width;
        box.center[axis] = std::round(box.center[axis] / texel) * texel;
    }
    return Bounds::Between(box.Min() - Vec3::Forward * CasterReach, box.Max() + Vec3::Forward);
}

void Describe(const View& sun, const Bounds& box, float reach, Illumination::Block& block) {
    constexpr float Shrink = static_cast<float>(Inner.width) / MapSize;
    for (int axis = 0; axis < 3; ++axis) {
        block.shadowRows[axis] =
            sun.clip[axis] * (axis < 2 ? Shrink / 2 : 0.5f) + Gl::Vec4{{}, 0.5f};
    }
    const float texel = 2 * std::max(box.extents.x, box.extents.y) / Inner.width;
    block.shadowShape = {{texel * NormalOffset, FilterRadius / MapSize, 1 / FadeLength},
                         1 - reach / FadeLength};
}

}  // namespace

ShadowPass::ShadowPass(Uploads& uploads, SurfaceShaders& shaders) : casters(uploads, shaders) {
    Gl::AttachShadowMap(framebuffer, map, MapSize);
}

void ShadowPass::Draw(const View& view, const Bounds& seen, Illumination& light) {
    const Matrix pose = Matrix::Compose({}, Quat::Look(-light.block.toSun.xyz));
    const Matrix toSunSpace = pose.Inverse();
    const Bounds box =
        Steadied(light.studio ? seen.Transformed(toSunSpace) : GroundInView(view, toSunSpace));
    const View sun = View::Parallel(pose, box, Inner, view.layers);
    casters.Gather(sun, {.depthOnly = true});

    Gl::Bind(Gl::Unit::ShadowMap, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    sun.Apply(viewBlock);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, 0);
    casters.DrawOpaque();
    glDisable(GL_POLYGON_OFFSET_FILL);

    Gl::Bind(Gl::Unit::ShadowMap, map);
    Describe(sun, box, ReachOf(view), light.block);
}
