#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/canvas/glyph_atlas.h"
#include "platform/render/gl.h"
#include "platform/scene/mesh.h"
#include "platform/scene/texture.h"

/// Feeds the shader inputs 0 to 5: position, normal, colour, uv, bones and weights.
struct GpuMesh {
    explicit GpuMesh(const Mesh& mesh);

    Gl::VertexArray vertexArray;
    Gl::Buffer vertices;
    Gl::Buffer skin;
    Gl::Buffer indices;
};

struct GpuTexture {
    explicit GpuTexture(const Texture& texture);

    Gl::TextureName name;
};

/// The driver's copies of shared things, each made at first use.
template <class Original, class Copy>
class Copies {
public:
    const Copy& Of(const std::shared_ptr<const Original>& original) {
        // A new original may lie where an old one did.
        const auto found = entries.find(original.get());
        if (found != entries.end() && found->second.original.expired()) entries.erase(found);

        Entry& entry = entries.try_emplace(original.get(), original).first->second;
        entry.usedInFrame = frame;
        return entry.copy;
    }

    /// Begins a frame. Drops the copies whose originals are gone, or that have rested that long.
    void Tidy(std::int64_t idleFrames) {
        ++frame;
        std::erase_if(entries, [&](const auto& pair) {
            return pair.second.original.expired() || frame - pair.second.usedInFrame > idleFrames;
        });
    }

private:
    struct Entry {
        explicit Entry(const std::shared_ptr<const Original>& shared)
            : original(shared), copy(*shared) {}

        std::weak_ptr<const Original> original;
        Copy copy;
        std::int64_t usedInFrame = 0;
    };

    std::unordered_map<const Original*, Entry> entries;
    std::int64_t frame = 0;
};

struct Uploads {
    /// Before each frame.
    void Tidy();

    Copies<Mesh, GpuMesh> meshes;
    Copies<Texture, GpuTexture> textures;
};

/// The driver's copy of one glyph atlas.
class GpuAtlas {
public:
    explicit GpuAtlas(int levels) : levels(levels) {}

    /// Fetches what has changed, and binds it as `atlas`.
    void Bind(const GlyphAtlas& atlas);

private:
    Gl::TextureName name;
    int levels;
    int version = 0;
};

/// Indices for a vertex array of quads, each four vertices in clockwise order.
class QuadIndices {
public:
    /// Gives the bound vertex array indices for at least that many.
    void Bind(int quads);

private:
    Gl::Buffer buffer;
    int capacity = 0;
};
