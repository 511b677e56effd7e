/*
 * Shapes text once into letters, then breaks these into lines whenever the width changes. The
 * constructor appends every run and wraps at infinite width to learn the natural width; after that
 * `WrapTo` rebuilds only the lines, with `LineEnd` choosing each break and `AddLine` measuring the
 * line and extending the height. Painting goes line by line, while the two lookups between
 * character and offset add up advances and ignore the breaks.
 */
#include "platform/canvas/text_block.h"

#include <array>
#include <limits>

#include "platform/canvas/painter.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"

namespace {

/// A box that layout made exactly as wide as its text may come out a hair narrower.
constexpr float WrapTolerance = 0.05f;

}  // namespace

TextBlock::TextBlock(std::span<const TextRun> runs, const TextLook& base, float lineSpacing)
    : baseSize(base.size), lineSpacing(lineSpacing) {
    for (const TextRun& run : runs) Append(run);

    WrapTo(std::numeric_limits<float>::infinity());
    for (const Line& line : lines) naturalWidth = std::max(naturalWidth, std::ceil(line.width));
}

TextBlock::TextBlock(std::string_view plain, float size)
    : TextBlock(std::array{TextRun{std::string(plain), {.size = size}}}, {.size = size}, 1) {}

void TextBlock::Append(const TextRun& run) {
    const std::u32string characters = DecodeUtf8(run.text);
    for (Font::Glyph glyph : Font::Shape(characters, run.look.style)) {
        const char32_t character = characters[glyph.character];
        // Control characters, the line end among them, take no room.
        glyph.advance *= character < U' ' ? 0 : run.look.size;
        glyph.offset = glyph.offset * run.look.size;
        // Shaping counts from the start of the run: after a run of 5 characters, character 0
        // becomes 5. The total may therefore grow only after this loop.
        glyph.character += characterCount;
        letters.push_back({glyph, character, run.look});
    }
    characterCount += Count(characters);
}

void TextBlock::WrapTo(float width) {
    if (width == wrappedTo) return;

    wrappedTo = width;
    lines.clear();
    // The "or equal" gives empty text one line, and text that closes with a line end an empty last
    // one.
    for (int first = 0; first <= Count(letters);) {
        const int end = LineEnd(first, width + WrapTolerance);
        AddLine(first, end);

        // A space or line end at the break is swallowed; a letter there has not been placed yet
        // and must begin the next line.
        const bool insideWord = end < Count(letters) && letters[end].character > U' ';
        first = insideWord ? end : end + 1;
    }
}

/// The letter that ends the line: a line end, the last space that fits, or the first that does not.
int TextBlock::LineEnd(int first, float width) const {
    float x = 0;
    int lastSpace = -1;
    for (int i = first; i < Count(letters); ++i) {
        const Letter& letter = letters[i];
        if (letter.character == U'\n') return i;

        x += letter.glyph.advance;
        // Spaces are not tested against the width, so they may hang over the edge.
        if (letter.character == U' ') {
            // Letters without an advance, such as combining marks, never cause a break, and the
            // first letter is always accepted so that each line makes progress.
            lastSpace = i;
        } else if (x > width && i > first && letter.glyph.advance > 0) {
            // With advances of 10 and a width of 35, "aa bb" overflows at the first b and breaks
            // at the space, letter 2. A space that opens the line is no use as a break, since the
            // line would be empty.
            return lastSpace > first ? lastSpace : i;
        }
    }
    return Count(letters);
}

void TextBlock::AddLine(int first, int end) {
    Line line{.first = first, .end = end};
    // A line with letters starts from 0 instead, so text smaller than the base makes a lower line.
    float size = first == end ? baseSize : 0;
    float x = 0;
    for (int i = first; i < end; ++i) {
        size = std::max(size, letters[i].look.size);
        x += letters[i].glyph.advance;
        // Trailing spaces stay out of the width, or they would push centred and right-aligned
        // lines aside.
        if (letters[i].character != U' ') line.width = x;
    }

    const float leading = Font::LineHeight * size * (lineSpacing - 1);
    // The first line starts at 0, which also discards the height of an earlier wrapping.
    const float top = lines.empty() ? 0 : height + leading;
    line.baseline = top + Font::Ascent * size;
    height = line.baseline + Font::Descent * size;
    lines.push_back(line);
}

void TextBlock::Paint(const Painter& painter, const Rect& box, Align align, Color color) const {
    const Vec2 spare = SpareBefore(align);
    const float top = box.Max().y - (box.height - height) * spare.y;
    for (const Line& line : lines) {
        Vec2 pen{box.x + (box.width - line.width) * spare.x, top - line.baseline};
        if (!painter.Reaches({pen.x, pen.y, line.width, 0}, 2 * baseSize)) continue;

        for (int i = line.first; i < line.end; ++i) {
            const auto& [glyph, character, look] = letters[i];
            // A colour from the markup still takes its alpha from the whole text, so that both
            // fade together.
            const Color ink = look.color ? look.color->WithAlpha(color.a) : color;
            if (character > U' ') {
                painter.Glyph(glyph.id, look.style, look.size, pen + glyph.offset, ink);
            }
            pen.x += glyph.advance;
        }
    }
}

float TextBlock::OffsetOf(int character) const {
    float x = 0;
    for (const Letter& letter : letters) {
        if (letter.glyph.character < character) x += letter.glyph.advance;
    }
    return x;
}

int TextBlock::CharacterAt(float offset) const {
    float x = 0;
    for (const Letter& letter : letters) {
        // The middle of a letter decides: for one from 20 to 30, an offset of 24 gives that letter
        // and 26 the next.
        if (offset < x + letter.glyph.advance / 2) return letter.glyph.character;
        x += letter.glyph.advance;
    }
    return characterCount;
}
