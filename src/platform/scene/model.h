#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/mesh.h"

class Object;
struct Model;
using ModelPtr = std::shared_ptr<const Model>;

/// The nodes, meshes and skins of a binary glTF file, in the game's space: it faces the same way
/// along z, and its left side is at -x. Its materials, pictures and animations are not read.
struct Model {
    struct Node {
        std::string name;
        /// An earlier node, or -1 at the top.
        int parent = -1;
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One;
        MeshPtr mesh;
        /// For a skinned mesh, the node of each of its bind poses.
        std::vector<int> bones;
    };

    /// By its resource path without the ending, such as "IvfChar/Male". Kept for the run; null when
    /// it is missing or damaged. Main thread only.
    static ModelPtr Load(const std::string& path);
    /// Null when the bytes are not a sound model.
    static std::shared_ptr<Model> Decode(std::string_view glb);

    /// A new object with the nodes under it. Its renderers share the meshes and start plain white.
    Object* Instantiate(Object* parent) const;

    std::string name;
    std::vector<Node> nodes;
};
