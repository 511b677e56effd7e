/*
 * Makes the driver's copies of meshes, textures, glyph atlases and quad indices. Meshes and
 * textures are copied whole at first use and dropped by Tidy after a rest; an atlas gets only its
 * changed rows; the quad indices only grow. What is bound matters throughout, as a vertex array
 * records the attributes and the index buffer that are set while it is bound.
 */
#include "platform/render/uploads.h"

#include <bit>
#include <vector>

namespace {

/// The meshes of a place that the player has left make room for those of the next.
constexpr int MeshIdleFrames = 120;
/// Longer, since people walk in and out of view and their skins are painted anew each time.
constexpr int TextureIdleFrames = 1800;

/// One layout for every mesh: a software driver compiles a shader anew for each that it meets.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color32 color;
    Vec2 uv;
};

// Positions set the count, and there must be a normal for each. Missing colours become white,
// which leaves the tint unchanged when the shader multiplies the two.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.positions[i], mesh.normals[i],
                       i < mesh.colors.size() ? mesh.colors[i] : Color::White.Bytes(),
                       i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{}};
    }
    return vertices;
}

void UploadLevels(const Texture& texture, int level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels.data());
    const bool last = texture.width == 1 && texture.height == 1;
    // Past level 0 the recursion goes on to 1 by 1 whatever the halved copy's own mipmaps flag
    // says, since mipmap sampling needs the whole chain: 4 by 4 gives sides of 4, 2 and 1.
    if (!last && (level > 0 || texture.mipmaps)) UploadLevels(texture.Halved(), level + 1);
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    glBindVertexArray(vertexArray);
    Gl::Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    Gl::Fill<Vertex>(GL_ARRAY_BUFFER, vertices, Interleave(mesh), GL_STATIC_DRAW);
    Gl::Feed({{0, 3, GL_FLOAT, offsetof(Vertex, position)},
              {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
              {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
              {3, 2, GL_FLOAT, offsetof(Vertex, uv)}},
             sizeof(Vertex));
    if (mesh.skin.empty()) return;

    Gl::Fill<BoneWeights>(GL_ARRAY_BUFFER, skin, mesh.skin, GL_STATIC_DRAW);
    Gl::Feed({{4, 4, GL_UNSIGNED_BYTE, offsetof(BoneWeights, bones)},
              {5, 4, GL_FLOAT, offsetof(BoneWeights, weights)}},
             sizeof(BoneWeights));
}

GpuTexture::GpuTexture(const Texture& texture) {
    Gl::Bind(Gl::Unit::Picture, name);
    // UploadLevels goes by the painted picture's mipmaps flag and the sampling below by the
    // original's, so the two must agree.
    texture.paint ? UploadLevels(texture.paint(), 0) : UploadLevels(texture, 0);
    Gl::SetSampling(GL_TEXTURE_2D, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                    texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Uploads::Tidy() {
    meshes.Tidy(MeshIdleFrames);
    textures.Tidy(TextureIdleFrames);
}

void GpuAtlas::Bind(const GlyphAtlas& atlas) {
    Gl::Bind(Gl::Unit::Atlas, name);
    if (version == atlas.Version()) return;

    const int size = atlas.Size();
    if (version == 0) {
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_R8, size, size);
        Gl::SetSampling(GL_TEXTURE_2D, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
    // ChangedSince gets the old version while the new one is stored, so the check for version 0
    // has to come first.
    const GlyphAtlas::Rows rows = atlas.ChangedSince(std::exchange(version, atlas.Version()));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, size, rows.count, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.Pixels().data() + rows.first * size);
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

void QuadIndices::Bind(int quads) {
    if (quads <= capacity) return glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);

    // Rounded up to a power of two, so that slow growth seldom refills the buffer: 300 quads make
    // room for 512. Quad 1 gets the indices 4, 5, 6 and 4, 6, 7.
    capacity = static_cast<int>(std::bit_ceil<unsigned>(quads));
    std::vector<GLuint> indices;
    for (int quad = 0; quad < capacity; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    Gl::Fill<GLuint>(GL_ELEMENT_ARRAY_BUFFER, buffer, indices, GL_STATIC_DRAW);
}
