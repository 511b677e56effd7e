#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas/draw_list.h"
#include "platform/canvas/glyph_atlas.h"

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldItalic };

/// The game's one typeface, "Fonts/Main", loaded at first use. Main thread only.
namespace Font {

/// Above and below the baseline, in ems.
inline constexpr float Ascent = 0.97f;
inline constexpr float Descent = 0.24f;
inline constexpr float LineHeight = Ascent + Descent;

/// One glyph of a shaped run, measured in ems.
struct Glyph {
    std::uint32_t id = 0;
    int character = 0;  ///< The index of the first character that it stands for.
    float advance = 0;
    Vec2 offset;
};

std::vector<Glyph> Shape(std::u32string_view run, FontStyle style);

/// The glyph at that many pixels to the em, with its pen at that point. It covers whole pixels, one
/// texel of `ScreenAtlas` each; the fraction of the pen's x is in the picture.
Quad ScreenGlyph(std::uint32_t id, FontStyle style, float pixelSize, Vec2 pen);
const GlyphAtlas& ScreenAtlas();

/// Text that stands in the world, measured in ems with y up. Lines break at '\n' only and are
/// centred; the middle of the block is at (0, 0). Markup is not read. The uvs lie in `SignAtlas`,
/// and are good while its `Generation` stays what it is when this returns.
std::vector<Quad> SignQuads(std::string_view text, FontStyle style);
/// Large glyphs, far enough apart for three levels of mipmaps.
const GlyphAtlas& SignAtlas();

}  // namespace Font
