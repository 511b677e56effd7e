#include "platform/render/film.h"

#include <string>

namespace {

/// Glow is spread in a picture this many times smaller each way.
constexpr int GlowShrink = 4;
constexpr float BloomGain = 2.2f;

// `window` holds the share of the picture that the viewport stands for, and one texel's size.
constexpr const char* Prelude = R"(
uniform vec4 window;
uniform sampler2D picture;
)";

constexpr const char* CoverShader = R"(
out vec2 uv;
out vec2 fromCenter;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    uv = corner * window.xy;
    fromCenter = corner * 2.0 - 1.0;
    gl_Position = vec4(fromCenter, 0.0, 1.0);
}
)";

constexpr const char* ExtractShader = R"(
in vec2 uv;
out vec4 pixel;

vec3 Glow(float x, float y) {
    vec4 texel = texture(picture, uv + vec2(x, y) * window.zw);
    return texel.rgb * (1.0 - texel.a);
}

void main() {
    pixel = vec4((Glow(-1., -1.) + Glow(1., -1.) + Glow(-1., 1.) + Glow(1., 1.)) * 0.25, 1.0);
}
)";

// Five bilinear taps along `window.zw`.
constexpr const char* BlurShader = R"(
in vec2 uv;
out vec4 pixel;

vec4 Pair(float texels) {
    return texture(picture, uv + window.zw * texels) + texture(picture, uv - window.zw * texels);
}

void main() {
    pixel = texture(picture, uv) * 0.2 + Pair(1.45) * 0.27 + Pair(3.4) * 0.13;
}
)";

// `finish` holds the strengths of bloom and of the vignette.
constexpr const char* FinishFunction = R"(
in vec2 uv;
in vec2 fromCenter;
out vec4 pixel;
uniform sampler2D bloom;
uniform vec4 finish;

vec4 Finished(vec3 color) {
    color += texture(bloom, uv).rgb * finish.x * (1.0 - color * 0.7);
    float outward = dot(fromCenter, fromCenter) * 0.5;
    return vec4(color * (1.0 - finish.y * outward * outward), 1.0);
}
)";

constexpr const char* ComposeShader = R"(
void main() {
    pixel = Finished(texelFetch(picture, ivec2(uv / window.zw), 0).rgb);
}
)";

// Redraws the pixels on an edge, blurred along it. The others leave early, and cost little.
constexpr const char* SmoothShader = R"(
const float LeastContrast = 0.045;
const float LongestStep = 3.0;

float Luma(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

vec3 At(vec2 texels) {
    return texture(picture, uv + texels * window.zw).rgb;
}

void main() {
    float nw = Luma(At(vec2(-0.5, 0.5))), ne = Luma(At(vec2(0.5, 0.5)));
    float sw = Luma(At(vec2(-0.5, -0.5))), se = Luma(At(vec2(0.5, -0.5)));
    float darkest = min(min(nw, ne), min(sw, se));
    float brightest = max(max(nw, ne), max(sw, se));
    if (brightest - darkest < LeastContrast) discard;

    vec2 along = normalize(vec2(sw + se - nw - ne, ne + se - nw - sw) + 0.0001);
    vec2 stride = along * min(0.25 / min(abs(along.x), abs(along.y)), LongestStep);
    vec3 near = (At(along * 0.4) + At(along * -0.4)) * 0.5;
    vec3 wide = (At(stride) + At(-stride)) * 0.25 + near * 0.5;
    float luma = Luma(wide);
    pixel = Finished(luma < darkest || luma > brightest ? near : wide);
}
)";

}  // namespace

struct Film::Pictures {
    Pictures(int width, int height)
        : glow(width / GlowShrink + 1, height / GlowShrink + 1),
          halfBlurred(glow.width, glow.height),
          scene(width, height) {
        Gl::AttachDepth(depth, width, height);
    }

    Gl::Target glow;
    Gl::Target halfBlurred;
    Gl::Target scene;
    Gl::Renderbuffer depth;
};

Film::Film()
    : extract(Prelude, CoverShader, ExtractShader),
      blur(Prelude, CoverShader, BlurShader),
      compose(Prelude, CoverShader, std::string(FinishFunction) + ComposeShader),
      smooth(Prelude, CoverShader, std::string(FinishFunction) + SmoothShader) {}

Film::~Film() = default;

GLuint Film::Load(int width, int height) {
    if (!pictures || pictures->scene.width != width || pictures->scene.height != height) {
        pictures = std::make_unique<Pictures>(width, height);
    }
    return pictures->scene.framebuffer;
}

void Film::SpreadGlow(Gl::Vec4 window) {
    const auto pass = [](const Gl::Program& program, const Gl::Target& from, const Gl::Target& to,
                         float stepX, float stepY) {
        to.Bind();
        Gl::Bind(Gl::Unit::Picture, from.color);
        program.Use();
        program.Set("window", {{1, 1, stepX}, stepY});
        Gl::DrawCover();
    };
    const auto& [glow, halfBlurred, scene, depth] = *pictures;
    pass(extract, scene, glow, window.xyz.z, window.w);
    pass(blur, glow, halfBlurred, 1.0f / glow.width, 0);
    pass(blur, halfBlurred, glow, 0, 1.0f / glow.height);
}

void Film::Develop(Finish finish, GLuint framebuffer, Gl::Area area) {
    const Gl::Target& scene = pictures->scene;
    const Gl::Vec4 window{{1, 1, 1.0f / scene.width}, 1.0f / scene.height};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (finish.bloom > 0) SpreadGlow(window);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::SetViewport(area);
    Gl::Bind(Gl::Unit::Picture, scene.color);
    Gl::Bind(Gl::Unit::Bloom, pictures->glow.color);
    const auto cover = [&](const Gl::Program& program) {
        program.Use();
        program.Set("window", window);
        program.Set("finish", Vec3{finish.bloom * BloomGain, finish.vignette, 0});
        Gl::DrawCover();
    };
    cover(compose);
    if (finish.antiAliasing) cover(smooth);
}
