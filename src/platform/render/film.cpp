/*
 * Gives a scene a framebuffer to be drawn in and turns the result into the finished picture on the
 * screen. `Load` picks the pictures for a size, the caller draws, and `Develop` resolves the
 * samples, spreads the glow and runs a last shader pass, or merely copies when no effect is on.
 * The passes share one fragment shader source, whose parts are selected by `#define` lines.
 * Pictures are kept by size, programs by those lines.
 */
#include "platform/render/film.h"

namespace {

constexpr int Samples = 4;
/// Glow is spread in a picture this many times smaller each way.
constexpr int GlowShrink = 4;
constexpr float BloomGain = 2.2f;

// Vertices 0, 1 and 2 get the `uv` (0, 0), (2, 0) and (0, 2), hence the positions (-1, -1), (3,
// -1) and (-1, 3). That one triangle covers the viewport, where `uv` runs from 0 to 1.
constexpr const char* VertexShader = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// On a software driver every tap of every pixel counts: the whole finish takes at most four.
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
    float luma = dot(At(outward).rgb, vec3(0.35, 0.5, 0.15));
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

void Copy(GLuint from, GLuint to, Gl::Area area) {
    // A blit is clipped by the scissor, which may still be set to another area.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, area.width, area.height, area.x, area.y, area.x + area.width,
                      area.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Film::Pictures::Pictures(int width, int height, bool multisampled)
    : glow(std::max(width / GlowShrink, 1), std::max(height / GlowShrink, 1)),
      halfBlurred(glow.width, glow.height),
      scene(width, height),
      multisampled(multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::AttachDepth(depth, width, height, multisampled ? Samples : 0);
    if (multisampled) {
        glBindRenderbuffer(GL_RENDERBUFFER, samples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene.color, 0);
    }
}

GLuint Film::Load(Gl::Area onScreen, bool antiAliasing) {
    area = onScreen;
    filtered = antiAliasing && smoothing == Renderer::Smoothing::Filter;
    const bool multisampled = antiAliasing && !filtered;
    // The position is no part of the key: two areas of 960 by 540 with the same smoothing share
    // one set of pictures, so the first has to be developed before the second is drawn.
    const std::tuple key{area.width, area.height, multisampled};
    // A map's entries stay where they are when others are added, so the pointer holds until
    // `DropUnused` erases the entry.
    loaded = &bySize.try_emplace(key, area.width, area.height, multisampled).first->second;
    loaded->used = true;
    return loaded->framebuffer;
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

// Takes the glow from the scene, weighted by one minus alpha, then blurs it in two passes, one for
// each direction. A picture cannot be read while it is drawn into, hence the second one. The
// blur's weights add up to 1 (0.2 + 2 * 0.27 + 2 * 0.13), so it keeps the overall brightness.
void Film::SpreadGlow() {
    loaded->glow.Bind();
    Cover("#define EXTRACT", loaded->scene);
    loaded->halfBlurred.Bind();
    Cover("#define BLUR", loaded->glow, Vec3::Right);
    loaded->glow.Bind();
    Cover("#define BLUR", loaded->halfBlurred, Vec3::Up);
    Gl::Bind(Gl::Unit::Bloom, loaded->glow.color);
}

void Film::Develop(Finish finish, GLuint screen) {
    const Gl::Target& scene = loaded->scene;
    if (loaded->multisampled) {
        Copy(loaded->framebuffer, scene.framebuffer, {0, 0, scene.width, scene.height});
    }
    std::string steps = filtered ? "#define SMOOTH\n" : "";
    if (finish.bloom > 0) steps += "#define BLOOM\n";
    if (steps.empty() && finish.vignette <= 0) return Copy(scene.framebuffer, screen, area);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Comes before the screen is bound, since it directs drawing to its own pictures.
    if (finish.bloom > 0) SpreadGlow();
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    Gl::SetViewport(area);
    // The shader's vignette grows with the fourth power of the distance from the middle: a
    // strength of 0.4 darkens the corners by 40 percent and the middle of each edge by 10.
    Cover(steps, scene, Vec3{finish.bloom * BloomGain, finish.vignette, 0});
}
