/*
 * Builds boxes, turned profiles, balls, dented clumps and flat polygons as meshes of positions,
 * normals and triangle indices. A shape appends vertices with the normals it wants, then joins
 * them by index, so a vertex has to exist before a triangle names it. AddTriangle settles the
 * winding from those normals, which spares callers from minding the order of corners. Lathe and
 * Ball stack rings from the bottom up, and Clump reworks a finished Ball.
 */
#include "town/kit/solids.h"

#include "platform/core/lists.h"

namespace Town::Solids {
namespace {

/// Two stretches of a profile meet in a crease when the cosine between them is below this.
constexpr float CreaseCosine = 0.4f;

void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
}

/// Winds it to face the way its normals point, and drops it when it has no area.
void AddTriangle(Mesh& mesh, int a, int b, int c) {
    const Vec3 corner = mesh.positions[a];
    const Vec3 facing = Cross(mesh.positions[b] - corner, mesh.positions[c] - corner);
    // Twice the area has to reach 1e-6. Rings of radius 0 and boxes with bevel 0 count on this:
    // their collapsed quads lose one or both triangles here.
    if (facing.SqrLength() < 1e-12f) return;

    if (Dot(facing, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
    for (const int index : {a, b, c}) mesh.indices.push_back(index);
}

void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

/// A box has three vertices at each corner, one for each face. A corner's bits are its signs.
int BoxVertex(int corner, int axis) {
    return corner * 3 + axis;
}

void AddBoxCorner(Mesh& mesh, int corner, Vec3 half, float bevel) {
    const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                    corner & 4 ? 1.0f : -1.0f};
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 normal;
        normal[axis] = sign[axis];
        // With half 0.5 and bevel 0.1 the x vertex lands at (0.5, 0.4, 0.4). A bevel over half the
        // shortest side makes half - bevel negative, and corners change places.
        AddVertex(mesh, (half - Vec3::One * bevel) * sign + normal * bevel, normal);
    }
    AddTriangle(mesh, BoxVertex(corner, 0), BoxVertex(corner, 1), BoxVertex(corner, 2));
}

/// The two faces across that axis, and the four bevels along it.
void JoinBoxCorners(Mesh& mesh, int axis) {
    const int second = (axis + 1) % 3;
    const int third = (axis + 2) % 3;
    // For axis 0, along is 1, u is 2 and v is 4: the faces take corners 0, 2, 6, 4 and 1, 3, 7, 5.
    const int along = 1 << axis;
    const int u = 1 << second;
    const int v = 1 << third;
    for (const int side : {0, along}) {
        AddQuad(mesh, BoxVertex(side, axis), BoxVertex(side + u, axis),
                BoxVertex(side + u + v, axis), BoxVertex(side + v, axis));
    }
    for (const int edge : {0, u, v, u + v}) {
        AddQuad(mesh, BoxVertex(edge, second), BoxVertex(edge + along, second),
                BoxVertex(edge + along, third), BoxVertex(edge, third));
    }
}

/// Returns the ring's first vertex.
int AddRing(Mesh& mesh, Vec2 point, Vec3 normal, int sides) {
    const int first = Count(mesh.positions);
    for (int side = 0; side < sides; ++side) {
        // The half step turns flat sides to the axes: 4 sides put corners at 45, 135, 225 and 315
        // degrees. The radius reaches the corners, not the middle of a side.
        const float angle = 2 * Pi * (side + 0.5f) / sides;
        const Vec3 outward{std::cos(angle), 0, std::sin(angle)};
        AddVertex(mesh, outward * point.x + Vec3::Up * point.y,
                  outward * normal.x + Vec3::Up * normal.y);
    }
    return first;
}

void JoinRings(Mesh& mesh, int lower, int upper, int sides) {
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        AddQuad(mesh, lower + side, lower + next, upper + next, upper + side);
    }
}

}  // namespace

Mesh Box(Vec3 size, float bevel) {
    Mesh mesh;
    for (int corner = 0; corner < 8; ++corner) AddBoxCorner(mesh, corner, size / 2, bevel);
    for (int axis = 0; axis < 3; ++axis) JoinBoxCorners(mesh, axis);
    return mesh;
}

Mesh Lathe(std::span<const Vec2> profile, int sides) {
    const auto normalAbove = [&](int point) {
        const Vec2 step = profile[point + 1] - profile[point];
        // Turns the step by a right angle: straight up, (0, 1), gives (1, 0), outward. It reads
        // the next point, so a profile needs at least two.
        return Vec3{step.y, -step.x, 0}.Normalized();
    };

    Mesh mesh;
    int lower = AddRing(mesh, profile[0], normalAbove(0), sides);
    for (int point = 1; point < Count(profile); ++point) {
        const Vec3 below = normalAbove(point - 1);
        const Vec3 above = point + 1 < Count(profile) ? normalAbove(point) : below;
        const bool crease = Dot(below, above) < CreaseCosine;
        const Vec3 normal = crease ? below : (below + above).Normalized();
        const int upper = AddRing(mesh, profile[point], normal, sides);
        JoinRings(mesh, lower, upper, sides);
        // A crease needs a second ring in the same place, since a vertex holds one normal. From
        // (0, 0) out to (0.8, 0) and back up to (0.3, 0.25) the cosine is -0.89, so that edge
        // stays sharp.
        lower = crease ? AddRing(mesh, profile[point], above, sides) : upper;
    }
    return mesh;
}

Mesh Ball(int sides) {
    const int rings = sides / 2 + sides % 2;
    Mesh mesh;
    int lower = AddRing(mesh, {0, -1}, Vec3::Down, sides);
    for (int ring = 1; ring <= rings; ++ring) {
        const float angle = Pi * ring / rings;
        const Vec2 point{ring == rings ? 0 : std::sin(angle), -std::cos(angle)};
        const int upper = AddRing(mesh, point, {point.x, point.y, 0}, sides);
        JoinRings(mesh, lower, upper, sides);
        lower = upper;
    }
    return mesh;
}

Mesh Clump(int sides) {
    const Mesh ball = Ball(sides);
    Mesh mesh;
    for (const std::uint32_t index : ball.indices) {
        const Vec3 p = ball.positions[index];
        // Runs from 0.93 to 1.15 and depends on the position alone, so copies of one corner move
        // together and no cracks open.
        const float dent = 1.04f + 0.11f * std::sin(p.x * 9 + p.y * 5 + p.z * 13);
        mesh.indices.push_back(Count(mesh.positions));
        mesh.positions.push_back(Quat::Yaw(p.y * 36) * p * dent);
    }
    mesh.ComputeNormals();
    return mesh;
}

Mesh Polygon(std::span<const Vec3> corners) {
    // The first three corners set the normal for the whole polygon. On one line they would give a
    // length of 0 to divide by.
    const Vec3 facing = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    Mesh mesh;
    for (const Vec3 corner : corners) AddVertex(mesh, corner, facing / facing.Length());
    for (int corner = 2; corner < Count(corners); ++corner)
        AddTriangle(mesh, 0, corner - 1, corner);
    return mesh;
}

}  // namespace Town::Solids
