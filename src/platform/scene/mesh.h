#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// The bones that move one vertex; the weights add up to 1.
struct BoneWeights {
    /// As many as one vertex can name.
    static constexpr int MaxBones = 256;

    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// Triangles that face the side from which they wind clockwise. Not changed once it is shared.
struct Mesh {
    /// Smooth across the triangles that share a vertex.
    void ComputeNormals();
    Bounds MeasureBounds() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;        ///< Optional.
    std::vector<Color32> colors;  ///< Optional.
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    /// For a skinned mesh: weights per vertex, and per bone the way from the mesh into its space.
    std::vector<BoneWeights> skin;
    std::vector<Matrix> bindPoses;

    /// The same shape in fewer triangles, for when it is small on the screen.
    MeshPtr coarser;
    /// How far this surface strays from the shape that it stands for, in its own units.
    float deviation = 0;
};

/// Computes the bounds, and the normals when the mesh has none.
MeshPtr Share(Mesh mesh);
/// Also gives it coarser versions, and reorders its triangles; its vertices stay as they are.
MeshPtr ShareWithCoarser(Mesh mesh);
