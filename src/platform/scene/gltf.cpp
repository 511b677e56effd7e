/*
 * Decodes a binary glTF into a flat list of nodes with their meshes. `Decode` parses the bytes,
 * then `NodeReader` walks the scene from its top nodes and reads each node's transform, mesh and
 * joints. Vertex data comes through `Elements`, which checks an accessor's extent before it reads.
 * A failed `Require` or `at` throws up to `Decode`, which answers null, so a model is either whole
 * or absent.
 */
#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "platform/core/lists.h"
#include "platform/scene/model.h"

// glTF is right-handed, winds its front faces counter-clockwise and counts texture rows downward.
// Here x is mirrored, triangles are turned over and v is flipped. Whatever is out of range throws.

namespace {

using Gltf = tinygltf::Model;

// Bounds the recursion of `NodeReader::Read`, and with it the use of the stack.
constexpr int MaxDepth = 128;

void Require(bool sound) {
    if (!sound) throw std::runtime_error("damaged model");
}

Vec3 Mirrored(const auto* xyz) {
    return {-float(xyz[0]), float(xyz[1]), float(xyz[2])};
}

// Takes the columns of a 4x4 matrix and leaves out its fourth row. Both the input and the output
// of the transform are mirrored, which flips the x row and then the x column. The identity stays
// the identity: (1, 0, 0) becomes (-1, 0, 0) and is negated back.
Matrix MirroredMatrix(const auto* columns) {
    return {-Mirrored(columns), Mirrored(columns + 4), Mirrored(columns + 8),
            Mirrored(columns + 12)};
}

template <class T>
float NumberAt(const unsigned char* bytes, bool normalized) {
    T value;
    // The bytes may stand at an address that does not suit a T, so they are copied and not cast.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized byte of 255 reads as 1, and one of 51 as 0.2.
    return normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

float NumberAt(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return NumberAt<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return NumberAt<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<std::uint32_t>(bytes, false);
        // Signed types end here, and `Elements` rejects the NaN.
        default: return std::numeric_limits<float>::quiet_NaN();
    }
}

/// The elements of an accessor, each of Width finite numbers.
template <std::size_t Width>
std::vector<std::array<float, Width>> Elements(const Gltf& gltf, int index) {
    // An index of -1 turns into a huge unsigned one, so `at` throws for an absent reference as
    // well.
    const tinygltf::Accessor& accessor = gltf.accessors.at(index);
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& data = gltf.buffers.at(view.buffer).data;
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    Require(tinygltf::GetNumComponentsInType(accessor.type) == Width && size > 0 && stride > 0);
    // A count of zero would wrap around in `count - 1` below.
    Require(!accessor.sparse.isSparse && accessor.count > 0);
    // With each number capped first, a huge offset cannot wrap the sum around and slip under the
    // limit.
    Require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= data.size());
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs its own bytes but not a full stride: ten elements of three floats at
    // stride 16 need 9 * 16 + 12 = 156 bytes.
    Require(start + (accessor.count - 1) * stride + Width * size <= data.size());

    std::vector<std::array<float, Width>> elements(accessor.count);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        for (std::size_t k = 0; k < Width; ++k) {
            elements[i][k] = NumberAt(&data[start + i * stride + k * size], accessor);
            Require(std::isfinite(elements[i][k]));
        }
    }
    return elements;
}

/// Empty when the primitive has no such attribute.
template <std::size_t Width>
std::vector<std::array<float, Width>> Attribute(const Gltf& gltf,
                                                const tinygltf::Primitive& primitive,
                                                const std::string& name) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return {};
    return Elements<Width>(gltf, found->second);
}

// Expects the primitive's positions to be in the mesh already, from `firstVertex` to the end, and
// counts its vertices from them.
void AppendTriangles(Mesh& mesh, const Gltf& gltf, const tinygltf::Primitive& primitive,
                     std::size_t firstVertex) {
    const std::size_t vertices = mesh.positions.size() - firstVertex;
    std::vector<std::uint32_t> corners;
    if (primitive.indices < 0) {
        // Without indices, every three vertices in a row form a triangle.
        corners.resize(vertices);
        std::iota(corners.begin(), corners.end(), 0);
    } else {
        for (const auto [corner] : Elements<1>(gltf, primitive.indices)) {
            Require(corner >= 0 && corner < vertices);
            corners.push_back(corner);
        }
    }

    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && corners.size() % 3 == 0);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // The file counts from the primitive's own first vertex. With 24 vertices before it, the
        // corners 0, 1, 2 are stored as 24, 26, 25.
        for (const int k : {0, 2, 1}) mesh.indices.push_back(firstVertex + corners[i + k]);
    }
}

// Needs `bindPoses` filled beforehand, as the joints are checked against its size. The limit of
// 256 poses also makes each joint fit into a byte.
void AppendWeights(Mesh& mesh, const Gltf& gltf, const tinygltf::Primitive& primitive) {
    const auto joints = Attribute<4>(gltf, primitive, "JOINTS_0");
    const auto weights = Attribute<4>(gltf, primitive, "WEIGHTS_0");
    for (std::size_t vertex = 0; vertex < joints.size(); ++vertex) {
        const float total = std::reduce(weights.at(vertex).begin(), weights.at(vertex).end());
        BoneWeights& skin = mesh.skin.emplace_back();
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            Require(joints[vertex][i] >= 0 && joints[vertex][i] < mesh.bindPoses.size());
            skin.bones[i] = joints[vertex][i];
            // Weights of 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. When they add up to nothing, the
            // first bone takes the whole vertex.
            skin.weights[i] = total > 0 ? weights[vertex][i] / total : i == 0;
        }
    }
    // Skin and positions run in parallel, so a primitive of a skinned mesh that brings vertices
    // but no joints fails the model.
    Require(mesh.skin.size() == mesh.positions.size());
}

std::vector<Matrix> BindPoses(const Gltf& gltf, const tinygltf::Skin& skin) {
    Require(!skin.joints.empty() && Count(skin.joints) <= BoneWeights::MaxBones);
    std::vector<Matrix> poses(skin.joints.size());
    if (skin.inverseBindMatrices < 0) return poses;

    const auto matrices = Elements<16>(gltf, skin.inverseBindMatrices);
    // Fewer matrices than joints throw; extra ones are ignored.
    for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = MirroredMatrix(matrices.at(i).data());
    return poses;
}

/// All the primitives of the node's mesh as one.
MeshPtr ReadMesh(const Gltf& gltf, const tinygltf::Node& node) {
    const tinygltf::Mesh& source = gltf.meshes.at(node.mesh);
    Mesh mesh{.name = source.name};
    if (node.skin >= 0) mesh.bindPoses = BindPoses(gltf, gltf.skins.at(node.skin));

    for (const tinygltf::Primitive& primitive : source.primitives) {
        const std::size_t firstVertex = mesh.positions.size();
        for (const auto& position : Attribute<3>(gltf, primitive, "POSITION")) {
            mesh.positions.push_back(Mirrored(position.data()));
        }
        for (const auto& normal : Attribute<3>(gltf, primitive, "NORMAL")) {
            mesh.normals.push_back(Mirrored(normal.data()));
        }
        for (const auto [u, v] : Attribute<2>(gltf, primitive, "TEXCOORD_0")) {
            mesh.uvs.push_back({u, 1 - v});
        }
        AppendTriangles(mesh, gltf, primitive, firstVertex);
        if (node.skin >= 0) AppendWeights(mesh, gltf, primitive);
    }

    Require(!mesh.indices.empty());
    // One primitive without normals leaves the list short, say 24 for 32 vertices, and later
    // normals would land on the wrong vertices. The whole list is dropped then, and the same goes
    // for the uvs.
    if (mesh.normals.size() != mesh.positions.size()) mesh.normals.clear();
    if (mesh.uvs.size() != mesh.positions.size()) mesh.uvs.clear();
    return ShareWithCoarser(std::move(mesh));
}

// Parts that the file leaves out keep the node's defaults.
void ReadTransform(Model::Node& node, const tinygltf::Node& source) {
    if (source.matrix.size() == 16) {
        const Matrix matrix = MirroredMatrix(source.matrix.data());
        node.position = matrix.origin;
        node.rotation = Quat::Look(matrix.z, matrix.y);
        // Lengths have no sign, so a mirroring matrix is told by its negative determinant and the
        // sign is put on x: lengths 2, 3, 4 with determinant -24 give (-2, 3, 4).
        node.scale = {std::copysign(matrix.x.Length(), matrix.Determinant()), matrix.y.Length(),
                      matrix.z.Length()};
    }
    if (source.translation.size() == 3) node.position = Mirrored(source.translation.data());
    if (const auto& q = source.rotation; q.size() == 4) {
        // Mirroring x reverses the turns about y and z and leaves those about x as they are.
        node.rotation = Quat{float(q[0]), -float(q[1]), -float(q[2]), float(q[3])}.Normalized();
    }
    if (const auto& s = source.scale; s.size() == 3) {
        node.scale = {float(s[0]), float(s[1]), float(s[2])};
    }
}

/// Lists the nodes of a file parents first.
class NodeReader {
public:
    // A place of -1 marks a node that has not been read.
    explicit NodeReader(const Gltf& gltf) : gltf(gltf), placeOf(gltf.nodes.size(), -1) {}

    std::vector<Model::Node> ReadAll() {
        // A file that names no default scene has -1 here and gets its first scene.
        for (const int top : gltf.scenes.at(std::max(gltf.defaultScene, 0)).nodes) Read(top, -1, 0);
        for (Model::Node& node : nodes) {
            for (int& bone : node.bones) {
                // Until now the bones are file indices, since a joint may be read after the mesh
                // that it moves. File node 5, if read third, becomes 2. A joint outside the scene
                // still has -1 and fails.
                bone = placeOf.at(bone);
                Require(bone >= 0);
            }
        }
        return std::move(nodes);
    }

private:
    void Read(int index, int parent, int depth) {
        // A second visit means a cycle or a node with two parents, and neither is a tree.
        Require(placeOf.at(index) < 0 && depth < MaxDepth);
        placeOf[index] = Count(nodes);

        const tinygltf::Node& source = gltf.nodes[index];
        Model::Node node{.name = source.name, .parent = parent};
        ReadTransform(node, source);
        if (source.mesh >= 0) node.mesh = ReadMesh(gltf, source);
        if (source.skin >= 0) node.bones = gltf.skins.at(source.skin).joints;
        // Has to come before the children are read, or the place taken above would go to one of
        // them.
        nodes.push_back(std::move(node));

        for (const int child : source.children) Read(child, placeOf[index], depth + 1);
    }

    const Gltf& gltf;
    std::vector<Model::Node> nodes;
    /// For each node of the file, where it stands in `nodes`.
    std::vector<int> placeOf;
};

Gltf Parse(std::string_view glb) {
    tinygltf::TinyGLTF parser;
    // Accepts embedded pictures without decoding them.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    Gltf gltf;
    std::string error, warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(glb.data());
    Require(parser.LoadBinaryFromMemory(&gltf, &error, &warning, bytes, glb.size()));
    return gltf;
}

}  // namespace

std::shared_ptr<Model> Model::Decode(std::string_view glb) {
    try {
        const Gltf gltf = Parse(glb);
        return std::make_shared<Model>(Model{.nodes = NodeReader(gltf).ReadAll()});
    } catch (const std::exception&) {
        return nullptr;
    }
}
