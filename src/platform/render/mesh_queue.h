#pragma once

#include <optional>
#include <vector>

#include "platform/render/surface_shader.h"
#include "platform/render/uploads.h"
#include "platform/render/view.h"
#include "platform/scene/material.h"

class SkinnedMeshRenderer;

/// The meshes that one view sees, in as few draws as they allow: whatever shares a mesh and a
/// texture is one instanced draw, whatever its colour and finish.
class MeshQueue {
public:
    MeshQueue(Uploads& uploads, SurfaceShaders& shaders) : uploads(uploads), shaders(shaders) {}

    /// Replaces the queue. `pass` is all that the pass can do; each draw takes what it needs of it.
    /// A pass for depth only takes what casts shadows.
    void Gather(const View& view, SurfaceFeatures pass);

    /// Around all that was gathered; nothing when the queue is empty.
    const std::optional<Bounds>& Extent() const { return extent; }
    /// Something in it is bright enough to bloom.
    bool Glows() const { return glows; }

    /// Front to back.
    void DrawOpaque();
    /// Back to front.
    void DrawTransparent();

private:
    /// What must be equal for two things to share a draw.
    struct State {
        const GpuMesh* mesh = nullptr;
        GLuint texture = 0;
        int triangles = 0;
        SurfaceFeatures features;
        bool mirrored = false;
        bool doubleSided = false;

        auto operator<=>(const State&) const = default;
    };

    /// The shader inputs 6 to 12.
    struct Instance {
        std::array<Gl::Vec4, 3> rows;
        Color tint;
        Gl::Vec4 emission;       ///< Linear light, and how much of it blooms.
        Vec2 finish;             ///< Smoothness and metallic.
        float firstBoneRow = 0;  ///< Among those of its batch.
    };

    struct Item {
        State state;
        float depth;
        int instance;
        const SkinnedMeshRenderer* skin;
    };

    struct Batch {
        State state;
        float depth;
        int firstInstance;
        int instanceCount;
        int firstBoneRow;
    };

    /// One mesh, somewhere.
    struct Piece {
        const MeshPtr& mesh;
        const Material& material;
        const Matrix& matrix;
        const Bounds& bounds;
        const SkinnedMeshRenderer* skin = nullptr;
        bool snug = false;
    };

    void GatherLines(const View& view);
    void Add(const View& view, const Piece& piece);
    SurfaceFeatures FeaturesOf(const Piece& piece) const;
    void AddBones(const SkinnedMeshRenderer& skin);
    bool Fits(const Batch& batch, const Item& item) const;
    std::vector<Batch> Merge(const std::vector<Item>& items);
    void Upload();
    void Draw(const std::vector<Batch>& batches);

    Uploads& uploads;
    SurfaceShaders& shaders;
    Gl::Buffer instanceBuffer;
    Gl::Buffer boneBuffer;

    SurfaceFeatures pass;
    std::vector<Item> opaqueItems, transparentItems;
    std::vector<Batch> opaque, transparent;
    std::vector<Instance> gathered, ordered;
    std::vector<Gl::Vec4> boneRows;
    std::vector<MeshPtr> ribbons;
    std::optional<Bounds> extent;
    bool glows = false;
};
