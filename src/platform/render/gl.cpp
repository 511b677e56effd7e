/*
 * Wraps the OpenGL ES 3 calls that render passes share: building shader programs, setting up
 * textures and framebuffers, feeding vertex data and drawing. Samplers and uniform blocks are tied
 * to fixed slots by name once a program is linked, so a texture bound to a unit serves whichever
 * program runs. Much of this acts on OpenGL's current bindings and changes them, so the order of
 * calls matters. Both draw functions add to one set of counters, which `TakeStats` empties.
 */
#include "platform/render/gl.h"

#include <stdexcept>
#include <string>

#include "platform/core/lists.h"
#include "platform/core/text.h"

namespace Gl {
namespace {

// In the order of `Unit`, as the index is the texture unit: `bloom` is at 4, like `Unit::Bloom`.
constexpr const char* SamplerNames[] = {"picture", "atlas", "shadowMap", "probe", "bloom"};
constexpr const char* BlockNames[] = {"View", "Lighting", "Bones"};

DrawStats stats;

/// The driver's complaints; empty when it has none.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // GLSL wants the version line first, so the prelude's `#define` lines come after it, ahead of
    // the body.
    const std::string source =
        Format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // Only marks the shader: it lives on while attached to the program. A failed compilation is
    // not checked here, as it makes the linking fail.
    glDeleteShader(shader);
    return log;
}

void BindByName(GLuint program) {
    glUseProgram(program);
    for (int unit = 0; unit < Count(SamplerNames); ++unit) {
        // A name that the program lacks has location -1, which OpenGL ignores. A missing block has
        // to be skipped by hand below.
        glUniform1i(glGetUniformLocation(program, SamplerNames[unit]), unit);
    }
    for (int block = 0; block < Count(BlockNames); ++block) {
        const GLuint index = glGetUniformBlockIndex(program, BlockNames[block]);
        if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, block);
    }
}

}  // namespace

Program::Program(std::string_view prelude, std::string_view vertex, std::string_view fragment)
    : id(glCreateProgram()) {
    std::string complaints = Attach(id, GL_VERTEX_SHADER, prelude, vertex);
    complaints += Attach(id, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(id);
        throw std::runtime_error(
            Format("the graphics driver refused a shader ({}{})", complaints, log));
    }
    BindByName(id);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(glGetUniformLocation(id, uniform), value.xyz.x, value.xyz.y, value.xyz.z, value.w);
}

Target::Target(int width, int height) : width(width), height(height) {
    // Qualified because `Bind` alone would mean the member function.
    Gl::Bind(Unit::Picture, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    SetViewport({0, 0, width, height});
}

void Feed(std::initializer_list<Attribute> attributes, int stride, std::size_t start, int divisor) {
    for (const auto& [location, components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride,
                              reinterpret_cast<const void*>(start + offset));
        glVertexAttribDivisor(location, divisor);
    }
}

void Bind(Unit unit, GLuint texture, GLenum target) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, texture);
}

void SetSampling(GLenum target, GLenum minify, GLenum wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

void SetEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetViewport(Area area) {
    glViewport(area.x, area.y, area.width, area.height);
    // Clearing heeds the scissor but not the viewport, hence both.
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
}

void AttachDepth(const Renderbuffer& depth, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void AttachShadowMap(const Framebuffer& framebuffer, const TextureName& map, int size) {
    Bind(Unit::ShadowMap, map);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size, size);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR);
    // Makes a lookup return the outcome of a depth comparison. Without it, OpenGL ES 3 does not
    // allow linear filtering of a depth texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

void DrawTriangles(int first, int count, int instances) {
    // `first` counts triangles, the offset bytes: 10 gives 10 * 3 * 4 = 120.
    const auto* offset = reinterpret_cast<const void*>(first * 3 * sizeof(GLuint));
    glDrawElementsInstanced(GL_TRIANGLES, count * 3, GL_UNSIGNED_INT, offset, instances);
    ++stats.drawCalls;
    stats.triangles += count * instances;
}

void DrawCover() {
    // Keeps the last mesh's vertex inputs out of this draw, which needs none. Whoever draws a mesh
    // next has to bind its vertex array again.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

DrawStats TakeStats() {
    return std::exchange(stats, {});
}

}  // namespace Gl
