#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

struct Texture;

/// The flat picture of the interface: quads in drawing order, already clipped, to be blended with
/// straight alpha as they are (sRGB). It is good until the end of the frame.
struct DrawList {
    struct Vertex {
        Vec2 position;  ///< Pixels from the lower left of the screen.
        Vec2 uv;        ///< 0..1; v = 0 is the first row of the pixels.
        Color32 color;
        /// 1: the colour times the batch's texture. 0: the colour, with its alpha times the
        /// coverage in `Font::ScreenAtlas()`, which holds the glyphs and a solid texel for plain
        /// fills.
        float textured = 0;
    };

    /// One draw call.
    struct Batch {
        const Texture* texture = nullptr;  ///< Null when none of its quads is textured.
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// Four a quad: lower left, upper left, upper right, lower right.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// A rectangle, and the part of a texture or an atlas that shows on it.
struct Quad {
    Rect area;
    Rect uv;
};
