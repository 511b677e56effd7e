/*
 * Turns the renderers that a view sees into sorted, instanced draws. Gathering filters meshes,
 * skins and lines, and gives each a level of detail, a state and an instance record; uploading
 * sorts these, merges neighbours of equal state into batches and fills the two GPU buffers.
 * Drawing only replays the batches, so gathering comes first. Items index `gathered`, which is in
 * the order of discovery, while batches index `ordered`, which is what the GPU gets.
 */
#include "platform/render/mesh_queue.h"

#include <tuple>

#include "platform/core/lists.h"
#include "platform/render/ribbon.h"
#include "platform/scene/renderers.h"

namespace {

/// In pixels of a picture, and in texels of the shadow map.
struct Detail {
    float smallestRadius;
    float largestDeviation;
};

constexpr Detail PictureDetail{0.8f, 0.5f};
constexpr Detail ShadowDetail{2.5f, 1.0f};
// A quarter of the usual deviation, for pieces marked snug.
constexpr Detail SnugDetail{0.8f, 0.125f};

/// Duller surfaces mirror a plain sky in place of the probe.
constexpr float ReflectiveSmoothness = 0.7f;
constexpr float ReflectiveMetallic = 0.5f;

// Each bone takes three rows of a matrix.
constexpr int BoneBlockRows = SurfaceShaders::MaxBones * 3;
/// A uniform block may start at any multiple of 256 bytes.
constexpr int BoneRowAlignment = 256 / sizeof(Gl::Vec4);

/// The middle one of the three scales: a bar is as round as it is thick, and a disc as it is wide.
float Girth(const Matrix& matrix) {
    // Squares keep the order of the lengths, so one root at the end is enough. Scales of 1, 5 and
    // 2 give 1, 25 and 4; clamping 4 between 1 and 25 leaves 4, a girth of 2.
    const float x = matrix.x.SqrLength();
    const float y = matrix.y.SqrLength();
    const float z = matrix.z.SqrLength();
    return std::sqrt(Clamp(z, std::min(x, y), std::max(x, y)));
}

// Stops at the first level that deviates too much, without looking past it. The result refers into
// the chain of meshes and lives only as long as that does.
const MeshPtr& Coarsest(const MeshPtr& mesh, float deviation) {
    const bool suffices = mesh->coarser && mesh->coarser->deviation <= deviation;
    return suffices ? Coarsest(mesh->coarser, deviation) : mesh;
}

// Squaring takes the colour to linear light. The last component is what the brightest channel has
// above 1: 1.5 blooms by 0.5, while 1 or less does not bloom.
Gl::Vec4 EmissionOf(const Material& material) {
    const Color& emission = material.emission;
    return {Gl::Rgb(emission * emission),
            Clamp01(std::max({emission.r, emission.g, emission.b}) - 1)};
}

}  // namespace

void MeshQueue::Gather(const View& view, SurfaceFeatures features) {
    pass = features;
    opaqueItems.clear();
    transparentItems.clear();
    gathered.clear();
    boneRows.clear();
    ribbons.clear();
    extent.reset();
    glows = false;

    // A depth pass takes opaque casters only.
    const auto wanted = [&](const auto& renderer) {
        return view.Draws(renderer.object->layer) && renderer.material &&
               (!pass.depthOnly || (renderer.castShadows && !renderer.material->transparent));
    };
    for (const MeshRenderer* rigid : MeshRenderer::AllRunning()) {
        if (rigid->shadowOnly && !pass.depthOnly) continue;
        if (!rigid->mesh || !wanted(*rigid) || !view.Sees(rigid->WorldBounds())) continue;
        Add(view, {rigid->mesh, *rigid->material, rigid->object->LocalToWorld(),
                   rigid->WorldBounds(), nullptr, rigid->snug});
    }
    // Bone 0 stands for the whole skin where a single matrix is needed, as for its scale and
    // mirroring.
    for (const SkinnedMeshRenderer* skin : SkinnedMeshRenderer::AllRunning()) {
        if (!skin->mesh || !wanted(*skin)) continue;
        const Bounds bounds = skin->WorldBounds();
        if (!view.Sees(bounds)) continue;
        Add(view, {skin->mesh, *skin->material, skin->SkinMatrix(0), bounds, skin});
    }
    if (!pass.depthOnly) GatherLines(view);
    Upload();
}

void MeshQueue::GatherLines(const View& view) {
    for (const LineRenderer* line : LineRenderer::AllRunning()) {
        if (!view.Draws(line->object->layer) || !line->material) continue;
        // Kept in `ribbons` until the next gathering, so that the mesh outlives the draws made
        // from it.
        const MeshPtr ribbon = ribbons.emplace_back(RibbonOf(*line, view.pose.origin));
        if (ribbon) Add(view, {ribbon, *line->material, Matrix{}, ribbon->bounds});
    }
}

void MeshQueue::Add(const View& view, const Piece& piece) {
    const Detail& detail =
        pass.depthOnly ? ShadowDetail : (piece.snug ? SnugDetail : PictureDetail);
    // A radius of 0.1 m at 5 pixels a metre is half a pixel, below the 0.8 of a picture, and the
    // piece is dropped.
    const float pixelsPerMetre = view.PixelsPerMetre(piece.bounds);
    const float radius = piece.bounds.extents.Length();
    if (radius * pixelsPerMetre < detail.smallestRadius) return;

    // The allowance goes from pixels to the mesh's own units: half a pixel, at 50 pixels a metre
    // and a girth of 2, permits a deviation of 0.005.
    const MeshPtr& mesh =
        Coarsest(piece.mesh, detail.largestDeviation / (pixelsPerMetre * Girth(piece.matrix)));
    const Material& material = piece.material;
    State state{.mesh = &uploads.meshes.Of(mesh),
                .triangles = mesh->TriangleCount(),
                .features = FeaturesOf(piece),
                .mirrored = piece.matrix.Determinant() < 0,
                .doubleSided = material.doubleSided};
    // Stays 0 where no texture is sampled, so that a difference in textures does not split a
    // batch.
    if (state.features.textured) state.texture = uploads.textures.Of(material.texture).name;

    auto& items = material.transparent ? transparentItems : opaqueItems;
    // Small things stand on large ones and hide them, so the large count as farther away.
    const float depth = view.Depth(piece.bounds.center) + (material.transparent ? 0 : radius);
    // The index is that of the instance pushed next, so these two steps must keep their order.
    items.push_back({state, depth, Count(gathered), piece.skin});
    gathered.push_back({RowsOf(piece.matrix), material.color, EmissionOf(material),
                        Vec2{material.smoothness, material.metallic}});

    glows = glows || gathered.back().emission.w > 0;
    // Starting from the first bounds keeps the world's origin out of the extent.
    if (!extent) extent = piece.bounds;
    extent->Encapsulate(piece.bounds);
}

// A depth pass returns early: beyond what the pass itself sets, only skinning matters to it.
SurfaceFeatures MeshQueue::FeaturesOf(const Piece& piece) const {
    const Material& material = piece.material;
    SurfaceFeatures features = pass;
    features.skinned = piece.skin != nullptr;
    if (pass.depthOnly) return features;

    features.textured = material.texture != nullptr;
    features.transparent = material.transparent;
    features.reflections = pass.reflections && (material.smoothness >= ReflectiveSmoothness ||
                                                material.metallic >= ReflectiveMetallic);
    return features;
}

void MeshQueue::AddBones(const SkinnedMeshRenderer& skin) {
    for (std::size_t bone = 0; bone < skin.mesh->bindPoses.size(); ++bone) {
        for (const Gl::Vec4& row : RowsOf(skin.SkinMatrix(bone))) boneRows.push_back(row);
    }
}

// `boneRows` ends with the batch's own bones, so its length plus the item's rows must stay within
// the one block that is bound for the batch. A skin of 20 bones needs 60 rows.
bool MeshQueue::Fits(const Batch& batch, const Item& item) const {
    const int rows = item.skin ? Count(item.skin->mesh->bindPoses) * 3 : 0;
    return batch.state == item.state &&
           Count(boneRows) + rows <= batch.firstBoneRow + BoneBlockRows;
}

// Compares each item with the last batch only, so equal states merge just where the sorting made
// them neighbours. It appends to `ordered` and `boneRows`, which both lists of items share.
std::vector<MeshQueue::Batch> MeshQueue::Merge(const std::vector<Item>& items) {
    std::vector<Batch> batches;
    for (const Item& item : items) {
        if (batches.empty() || !Fits(batches.back(), item)) {
            while (Count(boneRows) % BoneRowAlignment != 0) boneRows.emplace_back();
            batches.push_back({item.state, item.depth, Count(ordered), 0, Count(boneRows)});
        }
        Batch& batch = batches.back();
        ++batch.instanceCount;
        ordered.push_back(gathered[item.instance]);
        // Must be read before this item's bones are added: in a batch that starts at row 48, with
        // 108 rows so far, they begin at 60.
        ordered.back().firstBoneRow = Count(boneRows) - batch.firstBoneRow;
        if (item.skin) AddBones(*item.skin);
    }
    return batches;
}

void MeshQueue::Upload() {
    // State comes first, to bring together what can merge; depth second, so that a batch's first
    // item, whose depth it takes, is its nearest.
    std::ranges::stable_sort(opaqueItems, [](const Item& a, const Item& b) {
        return std::tie(a.state, a.depth) < std::tie(b.state, b.depth);
    });
    // Blending needs far before near, so here depth alone decides, even where that splits batches.
    std::ranges::stable_sort(transparentItems, std::greater{}, &Item::depth);

    ordered.clear();
    opaque = Merge(opaqueItems);
    transparent = Merge(transparentItems);
    // Batches carry their own offsets, so they can be reordered without moving the instances.
    std::ranges::stable_sort(opaque, {}, &Batch::depth);

    // The last batch's bones, too, are bound as a whole block.
    boneRows.resize(boneRows.size() + BoneBlockRows);
    Gl::Fill<Gl::Vec4>(GL_UNIFORM_BUFFER, boneBuffer, boneRows);
    Gl::Fill<Instance>(GL_ARRAY_BUFFER, instanceBuffer, ordered);
}

void MeshQueue::DrawOpaque() {
    glDisable(GL_BLEND);
    Draw(opaque);
}

void MeshQueue::DrawTransparent() {
    glEnable(GL_BLEND);
    // Transparent surfaces are tested against depth but leave none. Writing is switched on again
    // because the mask would also hold back later clears of depth.
    glDepthMask(GL_FALSE);
    Draw(transparent);
    glDepthMask(GL_TRUE);
}

void MeshQueue::Draw(const std::vector<Batch>& batches) {
    constexpr std::size_t Row = sizeof(Gl::Vec4);
    glEnable(GL_DEPTH_TEST);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (const auto& [state, depth, firstInstance, instanceCount, firstBoneRow] : batches) {
        shaders.Use(state.features);
        Gl::SetEnabled(GL_CULL_FACE, !state.doubleSided);
        // Mirroring reverses the winding of every triangle, and culling would otherwise remove the
        // wrong side.
        glFrontFace(state.mirrored ? GL_CCW : GL_CW);
        if (state.features.textured) Gl::Bind(Gl::Unit::Picture, state.texture);
        if (state.features.skinned) {
            glBindBufferRange(GL_UNIFORM_BUFFER, static_cast<GLuint>(Gl::Block::Bones), boneBuffer,
                              firstBoneRow * Row, BoneBlockRows * Row);
        }
        glBindVertexArray(state.mesh->vertexArray);
        // OpenGL ES 3.0 has no first instance for a draw, so the attributes are pointed at the
        // batch's first instance each time. The divisor of 1 advances them once per instance.
        Gl::Feed({{6, 4, GL_FLOAT, 0},
                  {7, 4, GL_FLOAT, Row},
                  {8, 4, GL_FLOAT, 2 * Row},
                  {9, 4, GL_FLOAT, offsetof(Instance, tint)},
                  {10, 4, GL_FLOAT, offsetof(Instance, emission)},
                  {11, 2, GL_FLOAT, offsetof(Instance, finish)},
                  {12, 1, GL_FLOAT, offsetof(Instance, firstBoneRow)}},
                 sizeof(Instance), firstInstance * sizeof(Instance), 1);
        Gl::DrawTriangles(0, state.triangles, instanceCount);
    }
    // The interface pass does not set culling itself, so none is left on for it.
    glDisable(GL_CULL_FACE);
}
