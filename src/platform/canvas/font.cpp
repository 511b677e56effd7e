/*
 * Shapes text with HarfBuzz, and draws its glyphs with FreeType into atlases from which quads are
 * cut. `Shape` measures in ems, so its result serves every size; bitmaps are made when a glyph is
 * first asked for. Screen text and signs have a cache each: screen glyphs are drawn for their size
 * and place between pixels, while signs use one size and are scaled. A full atlas is emptied,
 * which spoils the quads handed out before. All this is static state without locks, for one thread
 * at a time.
 */
#include "platform/canvas/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/resources.h"

namespace {

// Indexed by the value of `FontStyle`, so the order has to match that enum.
constexpr std::array StyleNames{"Regular", "Bold", "Italic", "BoldItalic"};

/// FreeType counts in 64ths of a pixel.
constexpr int Subpixels = 64;
/// A glyph is drawn at this many places between one pixel and the next, for even spacing.
constexpr int Phases = 4;
/// Sizes are told apart to this fraction of a pixel.
constexpr int SizeSteps = 4;
constexpr float SignPixelSize = 96;
// HarfBuzz answers in whole numbers, so the em is cut fine: an advance of 32768 is 0.5 em.
constexpr int ShapingUnits = 1 << 16;

template <auto Release>
struct Releaser {
    // `unique_ptr` does not call this for null, so a handle that failed to open needs no special
    // case.
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

FT_Library Library() {
    static const auto library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return Owned<FT_LibraryRec_, FT_Done_FreeType>(created);
    }();
    return library.get();
}

/// One style of the typeface. Without its file it shapes empty glyphs and draws nothing.
class Face {
public:
    static Face& Of(FontStyle style) {
        // Statics are destroyed in reverse order of construction. A library first built while
        // loading a face would be gone before the faces are released.
        static std::array<std::optional<Face>, StyleNames.size()> faces = [] {
            Library();  // It has to outlive them.
            return decltype(faces){};
        }();
        const auto index = static_cast<std::size_t>(style);
        if (!faces[index]) faces[index].emplace(Format("Fonts/Main-{}.otf", StyleNames[index]));
        return *faces[index];
    }

    explicit Face(const std::string& path) : file(Resources::Read(path).value_or("")) {
        FT_Face opened = nullptr;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        if (FT_New_Memory_Face(Library(), bytes, Count(file), 0, &opened) != 0) {
            Log::Error("Cannot load the font " + path);
        }
        outlines.reset(opened);

        // The font keeps its own reference to the face, and the face to the blob, so both handles
        // can be dropped at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> blob(
            hb_blob_create(file.data(), Count(file), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(face.get()));
        hb_font_set_scale(shaper.get(), ShapingUnits, ShapingUnits);
    }

    hb_font_t* Shaper() const { return shaper.get(); }

    /// Good until the next call; null when there is no such glyph. Hinting is vertical only, which
    /// keeps stacked accents apart and leaves the widths as they were measured.
    FT_GlyphSlot Render(std::uint32_t id, int sizeSteps, int phase) {
        if (!outlines) return nullptr;

        if (sizeSteps != currentSize) {
            currentSize = sizeSteps;
            // A size of 12.5 pixels comes as 50 steps, and 50 * 64 / 4 = 800 in 64ths. With the
            // resolution at 0, FreeType assumes 72 dpi, where a point is a pixel.
            FT_Set_Char_Size(outlines.get(), 0, sizeSteps * Subpixels / SizeSteps, 0, 0);
        }
        if (FT_Load_Glyph(outlines.get(), id, FT_LOAD_TARGET_LIGHT) != 0) return nullptr;

        FT_GlyphSlot slot = outlines->glyph;
        // Shifted while still an outline, so the edges are smoothed for the new place: phase 2 is
        // 32 / 64, half a pixel.
        FT_Outline_Translate(&slot->outline, phase * Subpixels / Phases, 0);
        return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 ? slot : nullptr;
    }

private:
    // Both libraries read these bytes in place. The string must stay unchanged, and is declared
    // first so that it is destroyed last.
    std::string file;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    int currentSize = 0;
};

/// An atlas, and where each glyph lies in it.
class GlyphCache {
public:
    GlyphCache(int size, int gap) : atlas(size, gap) {}

    /// In pixels from the pen.
    Quad Get(std::uint32_t id, FontStyle style, float pixelSize, int phase) {
        const auto sizeSteps = static_cast<std::uint16_t>(RoundToInt(pixelSize * SizeSteps));
        // From the top: 32 bits of glyph id, 16 of size, 8 of style and 8 of phase. A size of 12.3
        // becomes 49 steps and shares its entry with 12.25.
        const std::uint64_t key = std::uint64_t{id} << 32 | std::uint64_t{sizeSteps} << 16 |
                                  static_cast<unsigned>(style) << 8 | phase;
        if (const auto found = quads.find(key); found != quads.end()) return found->second;

        const Quad quad = Pack(Face::Of(style).Render(id, sizeSteps, phase));
        // Stored only after `Pack`, which may empty the map. Empty quads are kept too, so a space
        // or a missing glyph is not tried again while the entry lasts.
        return quads[key] = quad;
    }

    GlyphAtlas atlas;

private:
    Quad Pack(FT_GlyphSlot slot) {
        if (!slot || slot->bitmap.width == 0) return {};

        const int width = static_cast<int>(slot->bitmap.width);
        const int height = static_cast<int>(slot->bitmap.rows);
        std::optional<Rect> uv = atlas.Add(slot->bitmap.buffer, width, height, slot->bitmap.pitch);
        if (!uv) {
            // The quads go with the atlas, since their places in it will be reused. If the glyph
            // does not fit even now, it stays empty.
            atlas.Clear();
            quads.clear();
            uv = atlas.Add(slot->bitmap.buffer, width, height, slot->bitmap.pitch);
        }
        if (!uv) return {};

        // `bitmap_top` is the height of the top row above the baseline: 10 with 12 rows puts the
        // lower edge at -2.
        const Rect area{static_cast<float>(slot->bitmap_left),
                        static_cast<float>(slot->bitmap_top - height), static_cast<float>(width),
                        static_cast<float>(height)};
        return {area, *uv};
    }

    std::unordered_map<std::uint64_t, Quad> quads;
};

GlyphCache& ScreenCache() {
    static GlyphCache cache(2048, 1);
    return cache;
}

GlyphCache& SignCache() {
    static GlyphCache cache(2048, 8);
    return cache;
}

void AddSignLine(std::string_view line, FontStyle style, float baseline, std::vector<Quad>& quads) {
    const std::vector<Font::Glyph> glyphs = Font::Shape(DecodeUtf8(line), style);
    Vec2 pen{0, baseline};
    // Starts half the line's width to the left, so the line is centred on x = 0: advances of 0.6
    // and 0.4 start it at -0.5.
    for (const Font::Glyph& glyph : glyphs) pen.x -= glyph.advance / 2;

    for (const Font::Glyph& glyph : glyphs) {
        const Quad quad = SignCache().Get(glyph.id, style, SignPixelSize, 0);
        const Vec2 corner = pen + glyph.offset + quad.area.Min() / SignPixelSize;
        const Vec2 size = quad.area.Size() / SignPixelSize;
        // A blank glyph adds no quad, but still moves the pen.
        if (size.x > 0) quads.push_back({{corner.x, corner.y, size.x, size.y}, quad.uv});
        pen.x += glyph.advance;
    }
}

std::vector<Quad> SignLines(const std::vector<std::string>& lines, FontStyle style) {
    std::vector<Quad> quads;
    // Centres the block on y = 0. For two lines, the first has its top at one `LineHeight` and the
    // second at 0, each with its baseline an `Ascent` lower.
    float baseline = Count(lines) * Font::LineHeight / 2 - Font::Ascent;
    for (const std::string& line : lines) {
        AddSignLine(line, style, baseline, quads);
        baseline -= Font::LineHeight;
    }
    return quads;
}

}  // namespace

std::vector<Font::Glyph> Font::Shape(std::u32string_view run, FontStyle style) {
    static const Owned<hb_buffer_t, hb_buffer_destroy> owner(hb_buffer_create());
    hb_buffer_t* buffer = owner.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), Count(run), 0,
                        Count(run));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);

    // The typeface would turn "2x3" into a product and "->" into an arrow.
    constexpr hb_feature_t NoAlternates{HB_TAG('c', 'a', 'l', 't'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_shape(Face::Of(style).Shaper(), buffer, &NoAlternates, 1);

    std::vector<Glyph> glyphs(hb_buffer_get_length(buffer));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    constexpr float Em = 1.0f / ShapingUnits;
    for (int i = 0; i < Count(glyphs); ++i) {
        // After shaping, `codepoint` holds a glyph id. The cluster is an index into `run`; glyphs
        // can share one, and a character merged into another has none of its own.
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = static_cast<int>(infos[i].cluster),
                     .advance = places[i].x_advance * Em,
                     .offset = {places[i].x_offset * Em, places[i].y_offset * Em}};
    }
    return glyphs;
}

Quad Font::ScreenGlyph(std::uint32_t id, FontStyle style, float pixelSize, Vec2 pen) {
    // Rounded before it is split, so the phase stays within 0 to 3: 10.4 becomes 10.5, pixel 10
    // and phase 2, while 10.9 becomes pixel 11 and phase 0.
    const float x = std::round(pen.x * Phases) / Phases;
    const float pixel = std::floor(x);
    Quad quad = ScreenCache().Get(id, style, pixelSize, static_cast<int>((x - pixel) * Phases));
    quad.area.x += pixel;
    quad.area.y += std::round(pen.y);
    return quad;
}

const GlyphAtlas& Font::ScreenAtlas() {
    return ScreenCache().atlas;
}

std::vector<Quad> Font::SignQuads(std::string_view text, FontStyle style) {
    const std::vector<std::string> lines = Split(text, '\n');
    const int generation = SignAtlas().Generation();
    std::vector<Quad> quads = SignLines(lines, style);
    // If the atlas was emptied midway, the quads made before that point to the wrong places, so
    // all lines are done again. Quads from earlier calls are not renewed; whoever keeps them has
    // to compare `Generation`.
    if (SignAtlas().Generation() != generation) quads = SignLines(lines, style);
    return quads;
}

const GlyphAtlas& Font::SignAtlas() {
    return SignCache().atlas;
}
