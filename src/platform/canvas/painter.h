#pragma once

#include "platform/canvas/draw_list.h"
#include "platform/canvas/font.h"

/// Scales about the origin, then moves. Nothing on a canvas is ever turned.
struct Mapping {
    Vec2 origin;
    Vec2 scale{1, 1};

    Vec2 Map(Vec2 p) const { return origin + p * scale; }
    Rect Map(const Rect& r) const {
        const Vec2 min = Map(r.Min());
        return {min.x, min.y, r.width * scale.x, r.height * scale.y};
    }
    Vec2 Unmap(Vec2 p) const { return {(p.x - origin.x) / scale.x, (p.y - origin.y) / scale.y}; }
};

/// Adds quads to a draw list. It is a small value: copy it to change its state for a while.
struct Painter {
    DrawList* list = nullptr;
    Rect clip;        ///< In pixels.
    Mapping mapping;  ///< From the units that the calls below take to pixels.
    /// Pixels to the unit, at rest. Glyphs are made for this and stretched to any other scale, so
    /// that a throbbing button does not fill the atlas.
    float restScale = 1;
    float alpha = 1;
    /// Everything takes this colour: for outlines and shadows.
    std::optional<Color> silhouette;

    void Fill(const Rect& area, Color color) const;
    void Picture(const Quad& quad, const Texture& texture, Color color) const;
    void Glyph(std::uint32_t id, FontStyle style, float size, Vec2 pen, Color color) const;

    /// Whether anything within that margin of the area could show.
    bool Reaches(const Rect& area, float margin) const;

private:
    Rect OnWholePixels(const Rect& area) const;
    void Add(const Quad& pixels, const Texture* texture, Color color) const;
};

/// The largest rectangle of the texture's shape in the middle of the area.
Rect FitInside(const Rect& area, const Texture& texture);
