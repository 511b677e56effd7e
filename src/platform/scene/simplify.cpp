#include <meshoptimizer.h>

#include "platform/scene/mesh.h"

namespace {

/// What each coarser version may stray from the mesh, as a share of its size; coarsest first.
constexpr float Tolerances[] = {0.02f, 0.01f, 0.005f, 0.0025f};
/// A version is kept when it has at most this share of the triangles of the mesh.
constexpr float WorthwhileShare = 0.85f;

/// Neighbouring triangles follow each other, so that the driver skins a shared vertex once.
void OrderForDrawing(Mesh& mesh) {
    meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                mesh.positions.size());
}

Mesh Simplified(const Mesh& mesh, float tolerance) {
    const float* positions = &mesh.positions.front().x;
    const std::size_t vertices = mesh.positions.size();
    Mesh simple = mesh;
    simple.indices.resize(meshopt_simplify(simple.indices.data(), mesh.indices.data(),
                                           mesh.indices.size(), positions, vertices, sizeof(Vec3),
                                           0, tolerance));
    simple.deviation = tolerance * meshopt_simplifyScale(positions, vertices, sizeof(Vec3));
    OrderForDrawing(simple);
    return simple;
}

}  // namespace

MeshPtr ShareWithCoarser(Mesh mesh) {
    if (mesh.indices.empty()) return Share(std::move(mesh));
    if (mesh.normals.empty()) mesh.ComputeNormals();

    MeshPtr coarser;
    for (const float tolerance : Tolerances) {
        Mesh version = Simplified(mesh, tolerance);
        if (version.TriangleCount() > mesh.TriangleCount() * WorthwhileShare) break;
        version.coarser = coarser;
        coarser = Share(std::move(version));
    }
    mesh.coarser = coarser;
    OrderForDrawing(mesh);
    return Share(std::move(mesh));
}
