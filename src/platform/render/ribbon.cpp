/*
 * Builds a line as a flat strip of triangles that faces the eye, with a fan at each end and at
 * each bend. Each segment adds its joint and then its quad, and the far cap comes last, from the
 * side of the last segment.
 */
#include "platform/render/ribbon.h"

#include "platform/scene/renderers.h"

namespace {

void AddTriangle(Mesh& mesh, Vec3 normal, Vec3 a, Vec3 b, Vec3 c) {
    // Swapping two corners makes the winding agree with the normal.
    if (Dot(Cross(b - a, c - a), normal) < 0) std::swap(b, c);
    for (const Vec3 corner : {a, b, c}) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
    }
}

/// A slice of a disc, from a spoke on through that angle, with that many vertices between its ends.
void AddFan(Mesh& mesh, Vec3 normal, Vec3 center, Vec3 spoke, float degrees, int between) {
    // Three vertices between the ends cut 180 degrees into four steps of 45.
    const Quat step = Quat::AngleAxis(degrees / (between + 1), normal);
    for (int i = 0; i <= between; ++i) {
        const Vec3 next = step * spoke;
        AddTriangle(mesh, normal, center, center + spoke, center + next);
        spoke = next;
    }
}

}  // namespace

MeshPtr RibbonOf(const LineRenderer& line, Vec3 eye) {
    if (line.points.empty()) return nullptr;

    const Vec3 axis = line.object->Forward();
    const Vec3 normal = Dot(eye - line.points.front(), axis) < 0 ? -axis : axis;
    Mesh mesh;
    Vec3 from = line.points.front();
    Vec3 lastSide;
    for (const Vec3 to : line.points) {
        const Vec3 side = Cross(normal, to - from).Normalized() * (line.width / 2);
        // Skips points that repeat the last one, as the first always does, since they give no
        // direction.
        if (side == Vec3::Zero) continue;

        if (lastSide == Vec3::Zero) {
            AddFan(mesh, normal, from, side, 180, line.capVertices);
        } else {
            // The signed angle about the normal; the gap opens on the side away from the turn.
            const float bend = std::atan2(Dot(Cross(lastSide, side), normal), Dot(lastSide, side));
            const Vec3 outer = bend > 0 ? -lastSide : lastSide;
            AddFan(mesh, normal, from, outer, bend * Rad2Deg, line.cornerVertices);
        }
        AddTriangle(mesh, normal, from - side, from + side, to + side);
        AddTriangle(mesh, normal, from - side, to + side, to - side);
        from = to;
        lastSide = side;
    }
    // Points that all coincide leave nothing to draw.
    if (mesh.indices.empty()) return nullptr;

    AddFan(mesh, normal, from, -lastSide, 180, line.capVertices);
    return Share(std::move(mesh));
}
