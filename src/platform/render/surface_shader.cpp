/*
 * Compiles the one surface shader into variants on demand and makes the wanted one current. Use
 * turns a set of features into #defines ahead of the shared blocks, and keeps the program for the
 * next mesh that asks for the same set. The vertex stage places each vertex by its instance's rows
 * or its blended bones. The fragment stage squares colours into linear light, adds up ambient
 * light, sun, lamps, reflections and emission, and brings the sum back to display values before
 * haze covers it. An opaque pixel's alpha carries its bloom, a transparent one's its coverage.
 */
#include "platform/render/surface_shader.h"

#include "platform/core/text.h"
#include "platform/render/illumination.h"
#include "platform/render/view.h"

namespace {

// Matrices arrive as rows with the translation in w, so a point times mat3x4(x, y, z) is one dot
// product per row. Bone numbers arrive as fractions of 255 and are rounded back: with firstBoneRow
// 30, bone 7 finds its row 1 at 7 * 3 + 30 + 1 = 52. A surface stretched by (2, 1, 1) has
// cofactors (1, 2, 2), so a normal along (1, 1, 0) leaves along (1, 2, 0), still at right angles
// to it. Emission's alpha skips the vertex colour, as it sets the bloom and not the light.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexUv;
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;
layout(location = 6) in vec4 row0;
layout(location = 7) in vec4 row1;
layout(location = 8) in vec4 row2;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 instanceEmission;
layout(location = 11) in vec2 instanceFinish;
layout(location = 12) in float firstBoneRow;

#if !DEPTH_ONLY
out vec4 placeAndSmoothness;
out vec4 normalAndMetallic;
out vec4 color;
out vec4 emission;
out vec2 uv;
#endif

#if SKINNED
layout(std140) uniform Bones {
    vec4 boneRows[MAX_BONES * 3];
};

vec4 BlendedRow(int row) {
    ivec4 at = ivec4(bones * 255.0 + 0.5) * 3 + (int(firstBoneRow) + row);
    return boneRows[at.x] * weights.x + boneRows[at.y] * weights.y + boneRows[at.z] * weights.z +
           boneRows[at.w] * weights.w;
}
#endif

void main() {
#if SKINNED
    vec4 x = BlendedRow(0), y = BlendedRow(1), z = BlendedRow(2);
#else
    vec4 x = row0, y = row1, z = row2;
#endif
    vec3 place = vec4(position, 1.0) * mat3x4(x, y, z);
    gl_Position = Project(place);

#if !DEPTH_ONLY
    // The cofactors keep a normal upright under shear, and the determinant under mirroring.
    mat3 cofactors = mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    vec3 outward = normalize(normal * cofactors) * (dot(x.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0);

    placeAndSmoothness = vec4(place, instanceFinish.x);
    normalAndMetallic = vec4(outward, instanceFinish.y);
    color = vertexColor * tint;
    emission = instanceEmission * vec4(vertexColor.rgb * vertexColor.rgb, 1.0);
    uv = vertexUv;
#endif
}
)";

// Light adds up linearly. A square stands in for the sRGB curve both ways, so a surface in light of
// strength 1 comes out in exactly its own colour.
constexpr const char* FragmentShader = R"(
in vec4 placeAndSmoothness;
in vec4 normalAndMetallic;
in vec4 color;
in vec4 emission;
in vec2 uv;
out vec4 pixel;

uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform samplerCube probe;

// Light from the eye, which models the sides that the sun does not reach.
const float Fill = 0.14;
// Metal keeps some of its paint, as a toy's does.
const float MetalDimming = 0.55;
const float ProbeLevels = 4.0;

float Sunlit(vec3 place, vec3 normal, float depth) {
#if SHADOWS
    vec4 p = vec4(place + normal * shadowShape.x, 1.0);
    vec3 at = p * mat3x4(shadowRows[0], shadowRows[1], shadowRows[2]);
    float lit = texture(shadowMap, at + vec3(0.97, 0.26, 0.0) * shadowShape.y) +
                texture(shadowMap, at + vec3(-0.71, 0.71, 0.0) * shadowShape.y) +
                texture(shadowMap, at + vec3(-0.26, -0.97, 0.0) * shadowShape.y);
    return max(lit / 3.0, Saturate(depth * shadowShape.z + shadowShape.w));
#else
    return 1.0;
#endif
}

vec3 Lamplight(vec3 place, vec3 normal) {
    vec3 sum = vec3(0.0);
#if LAMPS
    for (int i = 0; i < MAX_LAMPS; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - place;
        float squared = dot(toLamp, toLamp) + 0.01;
        float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
        float facing = max(dot(normal, toLamp) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
        sum += lampColors[i].rgb * (reach * reach * facing);
    }
#endif
    return sum;
}

vec3 Surroundings(vec3 direction, float smoothness) {
#if REFLECTIONS
    vec3 flipped = vec3(direction.x, -direction.y, direction.z);
    vec3 seen = textureLod(probe, flipped, (1.0 - smoothness) * ProbeLevels).rgb;
    return seen * seen * 1.3;
#else
    return mix(groundLight.rgb * 0.7, skyLight.rgb * 1.6, Saturate(direction.y * 1.5 + 0.5));
#endif
}

float Highlight(vec3 mirrored, float smoothness) {
    float sharpness = 3.0 + 90.0 * smoothness * smoothness * smoothness;
    float lobe = max(1.0 - (1.0 - dot(mirrored, toSun.xyz)) * sharpness * 0.25, 0.0);
    lobe *= lobe;
    return lobe * lobe * (0.6 + sharpness * 0.16);
}

// What is brighter than white keeps its hue and pales a little.
vec3 ToDisplay(vec3 light) {
    light = max(light, 0.0);
    float peak = max(max(light.r, light.g), max(light.b, 1.0));
    vec3 shown = sqrt(mix(light / peak, vec3(1.0), min((peak - 1.0) * 0.025, 0.15)));
    float grey = dot(shown, vec3(0.3, 0.59, 0.11));
    return shown * grade.x + (grey * grade.y + grade.z);
}

void main() {
    vec3 place = placeAndSmoothness.xyz;
    float smoothness = placeAndSmoothness.w;
    float metallic = normalAndMetallic.w;
    vec3 normal = normalize(normalAndMetallic.xyz) * (gl_FrontFacing ? 1.0 : -1.0);
    vec4 paint = color;
#if TEXTURED
    paint *= texture(picture, uv);
#endif
    vec3 albedo = paint.rgb * paint.rgb;

    vec3 gaze = place - eye.xyz;
    float depth = dot(gaze, forward.xyz);
    gaze = normalize(gaze);
    float facing = Saturate(-dot(normal, gaze));
    vec3 mirrored = reflect(gaze, normal);

    vec3 sun = sunLight.rgb * (Saturate(dot(normal, toSun.xyz)) * Sunlit(place, normal, depth));
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5);
    vec3 diffuse = ambient + sun + Lamplight(place, normal) + Fill * facing;

    float grazing = (1.0 - facing) * (1.0 - facing);
    float gloss = smoothness * smoothness;
    float fresnel = gloss * (0.05 + 0.45 * grazing * grazing);
    vec3 mirror = albedo * (metallic * MetalDimming);
    vec3 light = (albedo - mirror) * diffuse * (1.0 - fresnel) + emission.rgb +
                 Surroundings(mirrored, smoothness) * (mirror + fresnel) +
                 sun * Highlight(mirrored, smoothness) * (mirror * 0.5 + 0.1 * smoothness);

    float haze = Haze(depth);
    pixel.rgb = mix(ToDisplay(light), fogColor.rgb, haze);
#if TRANSPARENT
    pixel.a = paint.a + fresnel * (1.0 - paint.a);
#else
    pixel.a = 1.0 - emission.a * grade.w * (1.0 - haze);
#endif
}
)";

}  // namespace

// Every flag counts in the key, even one that the variant's code ignores: depth-only with textured
// set is a second program beside depth-only without. The first use of a set compiles it, so it
// costs far more than later ones, which only look it up.
void SurfaceShaders::Use(SurfaceFeatures features) {
    auto found = variants.find(features);
    if (found == variants.end()) {
        // The flags print as 0 or 1, since #if needs numbers, and in the order of the names: a new
        // feature needs its #define and its argument at the same place. The GLSL blocks come in as
        // arguments, because their braces in the format string would be taken for placeholders.
        const std::string prelude = Format(
            "#define DEPTH_ONLY {:d}\n#define SKINNED {:d}\n#define TEXTURED {:d}\n"
            "#define TRANSPARENT {:d}\n#define SHADOWS {:d}\n#define LAMPS {:d}\n"
            "#define REFLECTIONS {:d}\n#define MAX_BONES {}\n{}{}",
            features.depthOnly, features.skinned, features.textured, features.transparent,
            features.shadows, features.lamps, features.reflections, MaxBones, View::Glsl,
            Illumination::Glsl());
        // Depth comes from the position alone. The full fragment shader could not link here, as
        // the vertex shader leaves out its outputs under DEPTH_ONLY.
        const char* fragment = features.depthOnly ? "void main() {}" : FragmentShader;
        found = variants.try_emplace(features, prelude, VertexShader, fragment).first;
    }
    found->second.Use();
}
