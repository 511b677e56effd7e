#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/canvas/draw_list.h"
#include "platform/render/uploads.h"
#include "platform/render/view.h"

class TextMesh;

/// Every `TextMesh` that a view sees from the front, in one draw.
class SignPass {
public:
    SignPass();

    /// With the view and its light applied.
    void Draw(const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color32 color;
    };

    /// In ems.
    struct Lettering {
        std::vector<Quad> quads;
        Bounds bounds;
    };

    const Lettering& LetteringOf(const TextMesh& sign);
    void Gather(const View& view);

    Gl::Program program;
    Gl::VertexArray vertexArray;
    Gl::Buffer buffer;
    QuadIndices indices;
    GpuAtlas atlas;
    /// By whether it is bold, and by its text.
    std::map<std::string, Lettering> letterings[2];
    int generation = 0;
    std::vector<Vertex> vertices;
};
