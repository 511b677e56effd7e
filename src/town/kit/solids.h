#pragma once

#include <span>

#include "platform/scene/mesh.h"

/// Bare shapes: positions, normals and triangles.
namespace Town::Solids {

/// Centred on the origin. A bevel above 0 rounds off its edges.
Mesh Box(Vec3 size, float bevel);

/// Turns a profile of (radius, height) about y. From the bottom up it faces outward; it is smooth
/// except at its sharp corners.
Mesh Lathe(std::span<const Vec2> profile, int sides);

/// Of radius 1.
Mesh Ball(int sides);
/// A dented ball of flat facets.
Mesh Clump(int sides);

/// Flat, as a fan from the first corner, and seen from the side where its corners run clockwise.
Mesh Polygon(std::span<const Vec3> corners);

}  // namespace Town::Solids
