#pragma once

#include <array>
#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/render/gl.h"

/// Where a pass looks from, and what it can see: a camera's, the sun's or one side of the probe's.
class View {
public:
    struct Lens {
        float fieldOfView;  ///< Vertical, in degrees.
        float nearClip;
        float farClip;
    };

    /// The pose is rigid and looks along its z.
    static View Perspective(const Matrix& pose, Lens lens, Gl::Area area, std::uint32_t layers);
    /// Sees that box of the pose's space.
    static View Parallel(const Matrix& pose, const Bounds& box, Gl::Area area,
                         std::uint32_t layers);

    bool Draws(int layer) const { return (layers >> layer & 1) != 0; }
    bool Sees(const Bounds& bounds) const;
    /// How far ahead the point is.
    float Depth(Vec3 point) const { return Dot(point - pose.origin, pose.z); }
    /// How many pixels a metre covers at the near side of these bounds.
    float PixelsPerMetre(const Bounds& bounds) const;
    /// For a perspective: from the eye through a point of the picture, -1..1 each way, to depth 1.
    Vec3 Through(Vec2 point) const;

    /// Makes it the shaders' `View` and sets the viewport.
    void Apply(const Gl::Buffer& block) const;

    /// Declares `View`, and `Project` from the world into clip space.
    static const char* const Glsl;

    Matrix pose;
    Gl::Area area;
    std::uint32_t layers;
    /// The rows of the matrix from the world into clip space.
    std::array<Gl::Vec4, 4> clip;

private:
    View(const Matrix& pose, Gl::Area area, std::uint32_t layers, std::array<Gl::Vec4, 4> clip);

    std::array<Gl::Vec4, 6> planes;
    float focalLength;
};

/// The three rows that a shader multiplies a point by.
std::array<Gl::Vec4, 3> RowsOf(const Matrix& matrix);
