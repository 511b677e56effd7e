/*
 * Draws the lettering of signs in the world as textured quads from one glyph atlas. Draw gathers
 * the vertices of the signs that face the eye, are in view and are large enough to read, then
 * sends them in one call. Layouts are kept between frames by text and boldness, and are tied to
 * the atlas's generation: when that changes, the kept quads no longer fit the atlas and are laid
 * out anew.
 */
#include "platform/render/sign_pass.h"

#include "platform/canvas/font.h"
#include "platform/core/lists.h"
#include "platform/render/illumination.h"
#include "platform/scene/renderers.h"

namespace {

constexpr int AtlasLevels = 4;
constexpr float SmallestEmInPixels = 2;
constexpr int MostLetteringsKept = 1000;

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = Project(position);
    uv = vertexUv;
    color = vec4(mix(vertexColor.rgb, fogColor.rgb, Haze(gl_Position.w)), vertexColor.a);
}
)";

// An edge lies where the atlas reads 0.5. Magnified four times, a pixel spans 0.25 texels each
// way, so steepness is 2 / 0.5 = 4 and a sample of 0.6 becomes 0.1 * 4 + 0.5 = 0.9. Minified,
// steepness stays 1.
constexpr const char* FragmentShader = R"(
in vec2 uv;
in vec4 color;
out vec4 pixel;
uniform sampler2D atlas;

void main() {
    // Magnified, an edge is steepened until it is one pixel wide again.
    vec2 texels = fwidth(uv) * vec2(textureSize(atlas, 0));
    float steepness = max(2.0 / (texels.x + texels.y), 1.0);
    float coverage = Saturate((texture(atlas, uv, -0.5).r - 0.5) * steepness + 0.5);
    if (coverage < 0.04) discard;
    pixel = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace

SignPass::SignPass()
    : program(View::Glsl + Illumination::Glsl(), VertexShader, FragmentShader), atlas(AtlasLevels) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::Feed({{0, 3, GL_FLOAT, offsetof(Vertex, position)},
              {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
              {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}},
             sizeof(Vertex));
}

const SignPass::Lettering& SignPass::LetteringOf(const TextMesh& sign) {
    const auto [entry, isNew] = letterings[sign.bold].try_emplace(sign.text);
    Lettering& lettering = entry->second;
    if (!isNew) return lettering;

    lettering.quads = Font::SignQuads(sign.text, sign.bold ? FontStyle::Bold : FontStyle::Normal);
    for (const Quad& quad : lettering.quads) {
        lettering.bounds.Encapsulate(Vec3{quad.area.x, quad.area.y, 0});
        lettering.bounds.Encapsulate(Vec3{quad.area.Max().x, quad.area.Max().y, 0});
    }
    return lettering;
}

void SignPass::Gather(const View& view) {
    // Read before any layout, so that a change which LetteringOf causes further down still shows
    // as a difference in Draw, whose second Gather then starts from empty maps.
    const int current = Font::SignAtlas().Generation();
    const bool stale = std::exchange(generation, current) != current;
    for (auto& kept : letterings) {
        if (stale || Count(kept) > MostLetteringsKept) kept.clear();
    }

    vertices.clear();
    for (const TextMesh* sign : TextMesh::AllRunning()) {
        const Matrix matrix =
            sign->object->LocalToWorld() * Matrix::Compose({}, {}, Vec3::One * sign->size);
        // Signs read from their -z side: with the eye at z = -5 the product is negative and the
        // sign is kept, at z = 5 it is dropped. The cross product follows the lettering's own two
        // axes, so it also holds for a mirrored sign.
        const bool behind = Dot(view.pose.origin - matrix.origin, Cross(matrix.x, matrix.y)) > 0;
        if (behind || !view.Draws(sign->object->layer)) continue;

        const Lettering& lettering = LetteringOf(*sign);
        const Bounds bounds = lettering.bounds.Transformed(matrix);
        // Pixels per em at the nearest point: an em of 0.1 metres at 15 pixels per metre is 1.5
        // pixels, under the limit of 2.
        const float em = matrix.y.Length() * view.PixelsPerMetre(bounds);
        if (em < SmallestEmInPixels || !view.Sees(bounds)) continue;

        for (const auto& [area, uv] : lettering.quads) {
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
                const Vec2 at = area.Min() + area.Size() * corner;
                vertices.push_back({matrix.Point({at.x, at.y, 0}), uv.Min() + uv.Size() * corner,
                                    sign->color.Bytes()});
            }
        }
    }
}

void SignPass::Draw(const View& view) {
    if (TextMesh::AllRunning().empty()) return;

    Gather(view);
    // A new glyph may have found the atlas full, and voided the ones before it.
    if (generation != Font::SignAtlas().Generation()) Gather(view);
    if (vertices.empty()) return;

    const int quads = Count(vertices) / 4;
    program.Use();
    atlas.Bind(Font::SignAtlas());
    glBindVertexArray(vertexArray);
    Gl::Fill<Vertex>(GL_ARRAY_BUFFER, buffer, vertices);
    indices.Bind(quads);

    glEnable(GL_BLEND);
    // Signs leave the depth buffer as it was, and the negative offset draws them a little nearer,
    // so lettering flush with a wall is not lost in it. The mask is restored afterwards because
    // glClear obeys it too.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    Gl::DrawTriangles(0, quads * 2);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}
