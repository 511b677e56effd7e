/*
 * Turns fills, pictures and glyphs into clipped quads in pixels. Each call maps its area from
 * units to pixels and ends in `Add`, which settles the colour, cuts the quad to the clip, counts
 * it into a batch and appends four vertices. Only the last batch is ever extended, so the quads
 * keep the order in which they were drawn.
 */
#include "platform/canvas/painter.h"

#include "platform/core/lists.h"
#include "platform/scene/texture.h"

namespace {

/// How many times as fast as its text an outline fades.
constexpr float EchoFade = 6;

/// A batch takes any number of atlas quads, and the quads of one texture.
void CountQuad(DrawList& list, const Texture* texture) {
    // Glyph, picture A, glyph, picture A make one batch; a picture B after them starts the next.
    const auto fits = [&](const DrawList::Batch& batch) {
        return !texture || !batch.texture || batch.texture == texture;
    };
    if (list.batches.empty() || !fits(list.batches.back())) {
        // The first quad is worked out from the vertices so far, so the quad must be counted
        // before its own vertices are added.
        list.batches.push_back({.firstQuad = Count(list.vertices) / 4});
    }

    DrawList::Batch& batch = list.batches.back();
    if (texture) batch.texture = texture;
    ++batch.quadCount;
}

}  // namespace

void Painter::Fill(const Rect& area, Color color) const {
    Add({OnWholePixels(area), Font::ScreenAtlas().Solid()}, nullptr, color);
}

void Painter::Picture(const Quad& quad, const Texture& texture, Color color) const {
    Add({OnWholePixels(quad.area), quad.uv}, &texture, color);
}

void Painter::Glyph(std::uint32_t id, FontStyle style, float size, Vec2 pen, Color color) const {
    // With a scale of 2.2 and a rest scale of 2 the stretch is 1.1. The glyph is then fetched as
    // if at the origin, and its quad is stretched and moved to the pen afterwards.
    const Vec2 stretch = mapping.scale / restScale;
    const bool atRest = stretch == Vec2{1, 1};
    const Vec2 pixel = mapping.Map(pen);

    Quad quad = Font::ScreenGlyph(id, style, size * restScale, atRest ? pixel : Vec2{});
    if (!atRest) quad.area = Mapping{pixel, stretch}.Map(quad.area);
    // The copies of an outline add up, and would show through a text that fades.
    if (silhouette) color.a = std::pow(color.a, EchoFade);
    Add(quad, nullptr, color);
}

bool Painter::Reaches(const Rect& area, float margin) const {
    const Rect shared = clip.Intersection(mapping.Map(area.Grown(margin)));
    return shared.width > 0 && shared.height > 0;
}

Rect Painter::OnWholePixels(const Rect& area) const {
    const Vec2 min = mapping.Map(area.Min());
    const Vec2 max = mapping.Map(area.Max());
    if (mapping.scale != Vec2{restScale, restScale}) return Rect::Between(min, max);

    // The nudge keeps two edges that meet on a half pixel from rounding apart.
    const auto round = [](Vec2 p) {
        // Edges computed as 10.5 and 10.495 both become 11; with a plain half the second would
        // become 10 and leave a gap.
        return Vec2{std::floor(p.x + 0.51f), std::floor(p.y + 0.51f)};
    };
    return Rect::Between(round(min), round(max));
}

void Painter::Add(const Quad& pixels, const Texture* texture, Color color) const {
    if (silhouette) color = silhouette->WithAlpha(silhouette->a * color.a);
    const Color32 bytes = color.WithAlpha(color.a * alpha).Bytes();
    const Rect shown = pixels.area.Intersection(clip);
    // This must come before the divisions below: something is shown only when the area has a width
    // and a height.
    if (bytes.a == 0 || shown.width <= 0 || shown.height <= 0) return;

    CountQuad(*list, texture);
    const Vec2 uvPerPixel{pixels.uv.width / pixels.area.width,
                          pixels.uv.height / pixels.area.height};
    const Vec2 min = shown.Min();
    const Vec2 max = shown.Max();
    for (const Vec2 corner : {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}) {
        // The texture is cut along with the quad: when 4 of 10 pixels are clipped on the left, the
        // picture starts four tenths of the way in.
        const Vec2 uv = pixels.uv.Min() + (corner - pixels.area.Min()) * uvPerPixel;
        list->vertices.push_back({corner, uv, bytes, texture ? 1.0f : 0.0f});
    }
}

Rect FitInside(const Rect& area, const Texture& texture) {
    const Vec2 shape{static_cast<float>(texture.width), static_cast<float>(texture.height)};
    // A square texture of 50 in an area of 200 by 100 gets the smaller factor, 2, and so becomes
    // 100 by 100.
    const Vec2 half = shape * (std::min(area.width / shape.x, area.height / shape.y) / 2);
    return Rect::Between(area.Center() - half, area.Center() + half);
}
