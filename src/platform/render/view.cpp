/*
 * Describes what an eye or the sun looks at as four clip rows, whose dot products with a point
 * give its clip position. Perspective and Parallel differ in the rows they build. The constructor
 * takes the culling planes and the focal length from those rows, and Apply hands the same rows to
 * the shaders, so culling and drawing agree.
 */
#include "platform/render/view.h"

using Gl::Vec4;

const char* const View::Glsl = R"(
layout(std140) uniform View {
    vec4 clip[4];
    vec4 eye;
    vec4 forward;
};

vec4 Project(vec3 point) {
    vec4 p = vec4(point, 1.0);
    return vec4(dot(clip[0], p), dot(clip[1], p), dot(clip[2], p), dot(clip[3], p));
}
)";

std::array<Vec4, 3> RowsOf(const Matrix& m) {
    return {Vec4{{m.x.x, m.y.x, m.z.x}, m.origin.x}, Vec4{{m.x.y, m.y.y, m.z.y}, m.origin.y},
            Vec4{{m.x.z, m.y.z, m.z.z}, m.origin.z}};
}

View::View(const Matrix& pose, Gl::Area area, std::uint32_t layers, std::array<Vec4, 4> clip)
    : pose(pose),
      area(area),
      layers(layers),
      clip(clip),
      focalLength(std::max(clip[0].xyz.Length() * area.width, clip[1].xyz.Length() * area.height) /
                  2) {
    // A point is inside where -w <= x <= w, so w + x and w - x give two planes, and likewise for y
    // and z.
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = clip[3] + clip[axis];
        planes[axis * 2 + 1] = clip[3] + clip[axis] * -1;
    }
}

View View::Perspective(const Matrix& pose, Lens lens, Gl::Area area, std::uint32_t layers) {
    const auto [x, y, z] = RowsOf(pose.Inverse());
    const auto [fieldOfView, nearClip, farClip] = lens;
    const float zoom = 1 / std::tan(fieldOfView * Deg2Rad / 2);
    // Maps the near distance to -1 and the far one to 1 after division by w, which is the distance
    // along forward.
    const Vec4 depth =
        (z * (farClip + nearClip) + Vec4{{}, -2 * farClip * nearClip}) * (1 / (farClip - nearClip));
    return {pose, area, layers, {x * (zoom * area.height / area.width), y * zoom, depth, z}};
}

View View::Parallel(const Matrix& pose, const Bounds& box, Gl::Area area, std::uint32_t layers) {
    // Inverts the matrix that takes the cube from -1 to 1 onto the box, so the box needs some
    // extent on every axis.
    const auto [x, y, z] = RowsOf((pose * Matrix::Compose(box.center, {}, box.extents)).Inverse());
    return {pose, area, layers, {x, y, z, Vec4{{}, 1}}};
}

bool View::Sees(const Bounds& bounds) const {
    for (const Vec4& plane : planes) {
        if (plane.At(bounds.center) + Dot(Abs(plane.xyz), bounds.extents) < 0) return false;
    }
    return true;
}

float View::PixelsPerMetre(const Bounds& bounds) const {
    constexpr float Nearest = 0.01f;
    // The depth of the box's nearest point: with focal length 540, a centre 10 metres off and a
    // reach of 1 give 540 / 9 = 60. In a parallel view w is 1 everywhere.
    const float w = clip[3].At(bounds.center) - Dot(Abs(clip[3].xyz), bounds.extents);
    return focalLength / std::max(w, Nearest);
}

Vec3 View::Through(Vec2 point) const {
    const float half = 0.5f / focalLength;
    return pose.Vector({point.x * area.width * half, point.y * area.height * half, 1});
}

void View::Apply(const Gl::Buffer& block) const {
    const Vec4 content[] = {clip[0], clip[1], clip[2], clip[3], pose.origin, pose.z};
    Gl::FillBlock(Gl::Block::View, block, content);
    Gl::SetViewport(area);
}
