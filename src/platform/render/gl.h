#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/renderer.h"

/// Owners of OpenGL's objects, and the few calls that every pass makes. Only this folder and the
/// benchmark's reference frame include it.
namespace Gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    ~Name() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// A shader's `vec4`.
struct Vec4 {
    constexpr Vec4() = default;
    constexpr Vec4(Vec3 xyz, float w = 0) : xyz(xyz), w(w) {}

    /// As one row of a matrix, or as a plane, applied to a point.
    constexpr float At(Vec3 point) const { return Dot(xyz, point) + w; }
    constexpr Vec4 operator+(Vec4 o) const { return {xyz + o.xyz, w + o.w}; }
    constexpr Vec4 operator*(float k) const { return {xyz * k, w * k}; }

    Vec3 xyz;
    float w = 0;
};

constexpr Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// Whole pixels from the lower left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Area&) const = default;
};

/// Texture units. A shader's sampler finds its unit by its name: `picture`, `atlas` and so on.
enum class Unit { Picture, Atlas, ShadowMap, Probe, Bloom };
/// Uniform blocks, found by name as well.
enum class Block { View, Lighting, Bones };

/// Two shaders, given without their version line.
class Program {
public:
    /// The prelude goes before both. Throws `std::runtime_error` when the driver refuses them.
    Program(std::string_view prelude, std::string_view vertex, std::string_view fragment);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    /// On the program in use.
    void Set(const char* uniform, Vec4 value) const;

private:
    GLuint id;
};

/// A picture that is drawn into and then sampled bilinearly.
struct Target {
    Target(int width, int height);

    /// Directs drawing to the whole of it.
    void Bind() const;

    int width;
    int height;
    TextureName color;
    Framebuffer framebuffer;
};

/// One input of a vertex shader. Bytes arrive as fractions of 255.
struct Attribute {
    int location;
    int components;
    GLenum type;
    std::size_t offset;
};

/// Feeds the inputs from the bound array buffer, from `start` bytes on; a divisor of 1 advances
/// them once an instance.
void Feed(std::initializer_list<Attribute> attributes, int stride, std::size_t start = 0,
          int divisor = 0);

/// Binds the buffer and replaces its content.
template <class T>
void Fill(GLenum target, const Buffer& buffer, std::span<const T> content,
          GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, content.size_bytes(), content.data(), usage);
}

template <class T>
void FillBlock(Block block, const Buffer& buffer, const T& content) {
    Fill<T>(GL_UNIFORM_BUFFER, buffer, {&content, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, static_cast<GLuint>(block), buffer);
}

void Bind(Unit unit, GLuint texture, GLenum target = GL_TEXTURE_2D);
/// Of the bound texture, which is magnified bilinearly.
void SetSampling(GLenum target, GLenum minify, GLenum wrap = GL_CLAMP_TO_EDGE);
void SetEnabled(GLenum capability, bool on);
/// Limits drawing and clearing to that area.
void SetViewport(Area area);
/// Gives the bound framebuffer a depth buffer.
void AttachDepth(const Renderbuffer& depth, int width, int height, int samples = 0);
/// Makes the texture a square of depths for a `sampler2DShadow`, drawn through the framebuffer.
void AttachShadowMap(const Framebuffer& framebuffer, const TextureName& map, int size);

/// Draws triangles of the bound vertex array by its 32-bit indices.
void DrawTriangles(int first, int count, int instances = 1);
/// One triangle over the viewport, for a vertex shader that reads only `gl_VertexID`.
void DrawCover();
/// What was drawn since this was last called.
DrawStats TakeStats();

}  // namespace Gl
