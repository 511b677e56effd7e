/*
 * Copies renderers and works out where skinned meshes are in the world. SkinMatrix is the base of
 * both Bake and WorldBounds; Bake first asks Readable, which checks the indices that its loops
 * then use unchecked.
 */
#include "platform/scene/renderers.h"

#include "platform/core/lists.h"

void MeshRenderer::CopyTo(Object& copy) const {
    MeshRenderer* twin = copy.Add<MeshRenderer>(mesh, material);
    twin->castShadows = castShadows;
    twin->shadowOnly = shadowOnly;
    twin->snug = snug;
}

Matrix SkinnedMeshRenderer::SkinMatrix(std::size_t bone) const {
    // A bone that is absent or gone leaves its vertices where the object itself stands.
    if (bone >= bones.size() || !bones[bone]) return object->LocalToWorld();
    return bones[bone]->LocalToWorld() * mesh->bindPoses[bone];
}

bool SkinnedMeshRenderer::Readable() const {
    if (!mesh || mesh->skin.size() != mesh->positions.size()) return false;
    const std::size_t poses = mesh->bindPoses.size();
    if (bones.size() < poses) return false;
    for (std::size_t bone = 0; bone < poses; ++bone) {
        if (!bones[bone]) return false;
    }
    for (const BoneWeights& skin : mesh->skin) {
        // Bones of zero weight are checked too, because Bake looks up their matrices all the same.
        for (const std::uint8_t bone : skin.bones) {
            if (bone >= poses) return false;
        }
    }
    return true;
}

std::vector<Vec3> SkinnedMeshRenderer::Bake() const {
    if (!Readable()) return {};

    std::vector<Matrix> matrices;
    for (std::size_t bone = 0; bone < mesh->bindPoses.size(); ++bone) {
        matrices.push_back(SkinMatrix(bone));
    }

    std::vector<Vec3> baked(mesh->skin.size());
    for (std::size_t vertex = 0; vertex < baked.size(); ++vertex) {
        const BoneWeights& skin = mesh->skin[vertex];
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            // Blends the places that each bone gives the vertex: x = 2 at weight 0.75 and x = 6 at
            // 0.25 make 3. The weights have to add up to 1.
            baked[vertex] +=
                matrices[skin.bones[i]].Point(mesh->positions[vertex]) * skin.weights[i];
        }
    }
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // A cube with the box's half diagonal as half size holds the box however it turns about its
    // centre: extents 3, 4, 0 give 5.
    const Bounds reach{mesh->bounds.center, Vec3::One * mesh->bounds.extents.Length()};
    return reach.Transformed(SkinMatrix(std::max(IndexIn(bones, rootBone), 0)));
}

void TextMesh::CopyTo(Object& copy) const {
    TextMesh* twin = copy.Add<TextMesh>();
    twin->text = text;
    twin->size = size;
    twin->color = color;
    twin->bold = bold;
}
