/*
 * Fills in the normals and bounds of a mesh before it is shared and becomes read-only.
 */
#include "platform/scene/mesh.h"

void Mesh::ComputeNormals() {
    normals.assign(positions.size(), {});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 corner = positions[indices[i]];
        // Its length is twice the triangle's area, so large triangles sway a shared corner more
        // than small ones.
        const Vec3 byArea =
            Cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
        for (std::size_t k = 0; k < 3; ++k) normals[indices[i + k]] += byArea;
    }
    for (Vec3& normal : normals) {
        const float length = normal.Length();
        // A vertex in no triangle, or one whose sum is zero, points up.
        normal = length > 0 ? normal / length : Vec3::Up;
    }
}

Bounds Mesh::MeasureBounds() const {
    // Starting from a real vertex keeps the origin from stretching the box.
    Vec3 low = positions.empty() ? Vec3::Zero : positions.front();
    Vec3 high = low;
    for (const Vec3 position : positions) {
        low = Min(low, position);
        high = Max(high, position);
    }
    return Bounds::Between(low, high);
}

MeshPtr Share(Mesh mesh) {
    if (mesh.normals.empty()) mesh.ComputeNormals();
    mesh.bounds = mesh.MeasureBounds();
    return std::make_shared<const Mesh>(std::move(mesh));
}
