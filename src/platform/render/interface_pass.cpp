/*
 * Draws a list of screen-space quads in the order of its batches, with depth testing off and
 * blending on. The constructor records the vertex layout once; each draw refills the one vertex
 * buffer, tells both programs the screen's size and then picks a program for each batch by whether
 * it has a texture.
 */
#include "platform/render/interface_pass.h"

#include "platform/canvas/font.h"
#include "platform/core/lists.h"

namespace {

// Positions come in pixels: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float textured;
out vec3 uv;
out vec4 color;
uniform vec4 screenSize;

void main() {
    gl_Position = vec4(position / screenSize.xy * 2.0 - 1.0, 0.0, 1.0);
    uv = vec3(vertexUv, textured);
    color = vertexColor;
}
)";

// The atlas holds only coverage, in its red channel. A vertex with `textured` at 0 still reads the
// atlas in the textured variant, so one batch can mix glyphs with a picture.
constexpr const char* FragmentShader = R"(
in vec3 uv;
in vec4 color;
out vec4 pixel;
uniform sampler2D atlas;
uniform sampler2D picture;

void main() {
    vec4 texel = vec4(1.0, 1.0, 1.0, texture(atlas, uv.xy).r);
#if TEXTURED
    // The bias picks the mipmap that is a little too large over the one that is too small.
    texel = mix(texel, texture(picture, uv.xy, -0.4), uv.z);
#endif
    pixel = color * texel;
}
)";

}  // namespace

InterfacePass::InterfacePass(Uploads& uploads)
    : uploads(uploads),
      plain("#define TEXTURED 0", VertexShader, FragmentShader),
      textured("#define TEXTURED 1", VertexShader, FragmentShader) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::Feed({{0, 2, GL_FLOAT, offsetof(Vertex, position)},
              {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
              {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
              {3, 1, GL_FLOAT, offsetof(Vertex, textured)}},
             sizeof(Vertex));
}

void InterfacePass::Draw(const DrawList& list, Gl::Area screen) {
    if (list.vertices.empty()) return;

    Gl::SetViewport(screen);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    atlas.Bind(Font::ScreenAtlas());
    glBindVertexArray(vertexArray);
    Gl::Fill<DrawList::Vertex>(GL_ARRAY_BUFFER, buffer, list.vertices);
    // Four vertices make a quad. The binding of an index buffer belongs to the vertex array, which
    // is therefore bound first.
    indices.Bind(Count(list.vertices) / 4);
    const Vec3 screenSize{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    for (const Gl::Program* program : {&plain, &textured}) {
        program->Use();
        program->Set("screenSize", screenSize);
    }

    for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture) {
            Gl::Bind(Gl::Unit::Picture,
                     uploads.textures.Of(batch.texture->shared_from_this()).name);
        }
        (batch.texture ? textured : plain).Use();
        // Two triangles a quad: a batch of 5 quads from quad 3 on draws 10 triangles, starting at
        // triangle 6.
        Gl::DrawTriangles(batch.firstQuad * 2, batch.quadCount * 2);
    }
}
