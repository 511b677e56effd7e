#include "platform/render/film.h"

namespace {

/// Glow is spread in a picture this many times smaller each way.
constexpr int GlowShrink = 4;
constexpr float BloomGain = 2.2f;

constexpr const char* VertexShader = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// On a software driver every tap of every pixel counts: the whole finish takes four.
constexpr const char* FragmentShader = R"(
in vec2 uv;
out vec4 pixel;
uniform sampler2D picture;
uniform sampler2D bloom;
uniform vec4 texelSize;
uniform vec4 amounts;

vec4 At(vec2 texels) {
    return texture(picture, uv + texels * texelSize.xy);
}

#if defined(EXTRACT)

vec3 Glow(float x, float y) {
    vec4 texel = At(vec2(x, y));
    return texel.rgb * (1.0 - texel.a);
}

void main() {
    pixel = vec4((Glow(-1., -1.) + Glow(1., -1.) + Glow(-1., 1.) + Glow(1., 1.)) * 0.25, 1.0);
}

#elif defined(BLUR)

// `amounts` holds the direction.
vec4 Pair(float texels) {
    return At(amounts.xy * texels) + At(amounts.xy * -texels);
}

void main() {
    pixel = At(vec2(0.0)) * 0.2 + Pair(1.45) * 0.27 + Pair(3.4) * 0.13;
}

#else

const float LeastContrast = 0.015;
const float FullContrast = 0.07;
const float Reach = 0.8;

// Blurs a pixel along the edge that it lies on. The four pixels that are shaded together each look
// towards their own corner, and find the edge from the differences between what they see.
vec3 Smoothed() {
    vec2 outward = fract(floor(gl_FragCoord.xy) * 0.5) * 2.0 - 0.5;
    float luma = dot(At(outward * 0.5).rgb, vec3(0.35, 0.5, 0.15));
    vec2 along = vec2(-dFdy(luma), dFdx(luma));
    float contrast = length(along) + 0.0001;
    float edge = clamp((contrast - LeastContrast) / (FullContrast - LeastContrast), 0.0, 1.0);
    along *= Reach * edge / contrast;
    return (At(along).rgb + At(-along).rgb) * 0.5;
}

// `amounts` holds the strengths of bloom and of the vignette.
void main() {
#ifdef SMOOTH
    vec3 color = Smoothed();
#else
    vec3 color = At(vec2(0.0)).rgb;
#endif
#ifdef BLOOM
    color += texture(bloom, uv).rgb * amounts.x * (1.0 - color * 0.7);
#endif
    float outward = dot(uv - 0.5, uv - 0.5) * 2.0;
    pixel = vec4(color * (1.0 - amounts.y * outward * outward), 1.0);
}

#endif
)";

}  // namespace

Film::Pictures::Pictures(int width, int height)
    : glow(std::max(width / GlowShrink, 1), std::max(height / GlowShrink, 1)),
      halfBlurred(glow.width, glow.height),
      scene(width, height) {
    Gl::AttachDepth(depth, width, height);
}

GLuint Film::Load(int width, int height) {
    Pictures& pictures = bySize.try_emplace({width, height}, width, height).first->second;
    pictures.used = true;
    return pictures.scene.framebuffer;
}

void Film::DropUnused() {
    std::erase_if(bySize, [](const auto& entry) { return !entry.second.used; });
    for (auto& [size, pictures] : bySize) pictures.used = false;
}

void Film::Cover(const std::string& steps, const Gl::Target& from, Gl::Vec4 amounts) {
    const Gl::Program& program =
        programs.try_emplace(steps, steps, VertexShader, FragmentShader).first->second;
    program.Use();
    program.Set("texelSize", Vec3{1.0f / from.width, 1.0f / from.height, 0});
    program.Set("amounts", amounts);
    Gl::Bind(Gl::Unit::Picture, from.color);
    Gl::DrawCover();
}

void Film::SpreadGlow(const Pictures& pictures) {
    pictures.glow.Bind();
    Cover("#define EXTRACT", pictures.scene);
    pictures.halfBlurred.Bind();
    Cover("#define BLUR", pictures.glow, Vec3::Right);
    pictures.glow.Bind();
    Cover("#define BLUR", pictures.halfBlurred, Vec3::Up);
    Gl::Bind(Gl::Unit::Bloom, pictures.glow.color);
}

void Film::Develop(Finish finish, GLuint framebuffer, Gl::Area area) {
    const Pictures& pictures = bySize.at({area.width, area.height});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (finish.bloom > 0) SpreadGlow(pictures);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::SetViewport(area);
    std::string steps = finish.antiAliasing ? "#define SMOOTH\n" : "";
    if (finish.bloom > 0) steps += "#define BLOOM\n";
    if (!steps.empty() || finish.vignette > 0) {
        Cover(steps, pictures.scene, Vec3{finish.bloom * BloomGain, finish.vignette, 0});
        return;
    }

    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pictures.scene.framebuffer);
    glBlitFramebuffer(0, 0, area.width, area.height, area.x, area.y, area.x + area.width,
                      area.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
