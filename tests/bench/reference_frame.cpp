/*
 * Draws a fixed scene that owes nothing to the game's content, so its time stands for the speed of
 * the machine. The constructor uploads one sphere and the centres of its instances. `Draw` then
 * draws them all twice: depth alone as the sun sees it, into the shadow map, and then lit into the
 * picture, reading that map. Both passes share one vertex array, so their vertex shaders must
 * agree on the attribute locations.
 */
#include "bench/reference_frame.h"

#include <vector>

namespace {

constexpr int ShadowSize = 1024;
constexpr int Columns = 20;
constexpr int Rows = 25;
constexpr int Sides = 14;
constexpr int Bands = 9;
// A band has one quad of two triangles per side: 14 * 9 * 2 = 252. At the poles one triangle of
// each quad has no area, but it is still submitted.
constexpr int SphereTriangles = Sides * Bands * 2;

// The spheres stand in a wall that fills the picture, at three depths so that they shade each
// other.
constexpr const char* Prelude = R"(
const vec3 ToSun = vec3(0.36, 0.48, -0.8);

vec4 FromSun(vec3 place) {
    return vec4((place.xy - ToSun.xy / ToSun.z * place.z) / vec2(12.0, 21.0), place.z / 4.0, 1.0);
}
)";

// The sphere has radius one about its origin, so a position is also its normal. The shadow depth
// is shifted by 0.49 and not 0.5, which brings it slightly nearer the sun and keeps a surface from
// shading itself. The vertical scale is 3 * 540 / 960 = 1.6875, so spheres stay round in the
// upright picture.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 center;
out vec3 normal;
out vec3 inShadowMap;

void main() {
    vec3 place = center + position * 0.7;
    normal = position;
    inShadowMap = FromSun(place).xyz * 0.5 + vec3(0.5, 0.5, 0.49);
    float depth = place.z + 30.0;
    gl_Position = vec4(place.xy * vec2(3.0, 1.6875), depth - 2.0, depth);
}
)";

// The radius of 0.7 and `FromSun` must match the lit pass, or the shadows would not fit the
// spheres.
constexpr const char* SunVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 center;

void main() {
    gl_Position = FromSun(center + position * 0.7);
}
)";

// Interpolation shortens the normal, hence `normalize`. A point in full shadow keeps 0.3 of its
// colour.
constexpr const char* FragmentShader = R"(
in vec3 normal;
in vec3 inShadowMap;
out vec4 pixel;
uniform highp sampler2DShadow shadowMap;

void main() {
    float sun = max(dot(normalize(normal), ToSun), 0.0) * texture(shadowMap, inShadowMap);
    pixel = vec4(vec3(1.0, 0.48, 0.1) * (0.3 + 0.7 * sun), 1.0);
}
)";

// Ten rings of 14 vertices, from pole to pole. The first and last ring each lie on a single point,
// which keeps the indexing uniform.
std::vector<Vec3> SphereVertices() {
    std::vector<Vec3> vertices;
    for (int band = 0; band <= Bands; ++band) {
        for (int side = 0; side < Sides; ++side) {
            vertices.push_back(Quat::Euler(180.0f * band / Bands, 360.0f * side / Sides, 0) *
                               Vec3::Up);
        }
    }
    return vertices;
}

std::vector<GLuint> SphereIndices() {
    std::vector<GLuint> indices;
    // Stops before the last ring, because each quad reaches down to the ring `Sides` further on.
    for (GLuint a = 0; a < Bands * Sides; ++a) {
        // The next vertex on the same ring, wrapping at its end: 12 leads to 13, and 13 back to 0.
        const GLuint b = a - a % Sides + (a + 1) % Sides;
        indices.insert(indices.end(), {a, a + Sides, b, b, a + Sides, b + Sides});
    }
    return indices;
}

std::vector<Vec3> Centers() {
    std::vector<Vec3> centers;
    for (int i = 0; i < Columns * Rows; ++i) {
        // Columns are 1 apart and the spheres 1.4 wide, so neighbours overlap. Instance 21 is in
        // column 1 and row 1, at -8.5, -15.62 and depth 0.
        centers.emplace_back(i % Columns - 9.5f, (i / Columns - 12) * 1.42f, i % 3 - 1.0f);
    }
    return centers;
}

}  // namespace

ReferenceFrame::ReferenceFrame()
    : depthOnly(Prelude, SunVertexShader, "void main() {}"),
      lit(Prelude, VertexShader, FragmentShader),
      picture(540, 960) {
    Gl::AttachDepth(depth, picture.width, picture.height);
    Gl::AttachShadowMap(shadowFramebuffer, shadowMap, ShadowSize);

    // Bound first, because the vertex array records the index buffer and the attribute layouts set
    // below.
    glBindVertexArray(vertexArray);
    Gl::Fill<GLuint>(GL_ELEMENT_ARRAY_BUFFER, indices, SphereIndices(), GL_STATIC_DRAW);
    Gl::Fill<Vec3>(GL_ARRAY_BUFFER, vertices, SphereVertices(), GL_STATIC_DRAW);
    // `Feed` names no buffer, so it must directly follow the `Fill` of the one it describes.
    Gl::Feed({{0, 3, GL_FLOAT, 0}}, sizeof(Vec3));
    Gl::Fill<Vec3>(GL_ARRAY_BUFFER, centers, Centers(), GL_STATIC_DRAW);
    // Centres advance once per instance, where positions advance once per vertex.
    Gl::Feed({{1, 3, GL_FLOAT, 0}}, sizeof(Vec3), 0, 1);
}

void ReferenceFrame::Draw() const {
    // Sets all the state that it relies on, since the game draws in between and may leave other
    // settings.
    glBindVertexArray(vertexArray);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    Gl::SetViewport({0, 0, ShadowSize, ShadowSize});
    glClear(GL_DEPTH_BUFFER_BIT);
    depthOnly.Use();
    Gl::DrawTriangles(0, SphereTriangles, Columns * Rows);

    picture.Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Gl::Bind(Gl::Unit::ShadowMap, shadowMap);
    lit.Use();
    Gl::DrawTriangles(0, SphereTriangles, Columns * Rows);
    glDisable(GL_CULL_FACE);
    // Waits for the GPU, so that a caller's clock covers the drawing and not just the submission
    // of commands.
    glFinish();
}
