#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/canvas/align.h"
#include "platform/canvas/markup.h"

struct Painter;

/// Shaped text, broken into lines. Its measures do not depend on the size of the screen.
class TextBlock {
public:
    TextBlock() = default;
    /// Unbroken but for its own line ends. The base gives an empty line its height.
    TextBlock(std::span<const TextRun> runs, const TextLook& base, float lineSpacing);
    TextBlock(std::string_view plain, float size);

    /// The width at which no line is broken, rounded up to a whole unit.
    float NaturalWidth() const { return naturalWidth; }

    /// Breaks lines at spaces, and inside a word only when the word alone is too wide.
    void WrapTo(float width);
    int LineCount() const { return static_cast<int>(lines.size()); }
    float Height() const { return height; }

    void Paint(const Painter& painter, const Rect& box, Align align, Color color) const;

    /// For text of one line: how far from its start that character begins, and the other way round.
    float OffsetOf(int character) const;
    int CharacterAt(float offset) const;

private:
    struct Letter {
        Font::Glyph glyph;  ///< In units, not ems; its character counts from the start of the text.
        char32_t character = 0;
        TextLook look;
    };

    struct Line {
        int first = 0;
        int end = 0;
        float width = 0;
        float baseline = 0;  ///< Below the top of the block.
    };

    void Append(const TextRun& run);
    int LineEnd(int first, float width) const;
    void AddLine(int first, int end);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    int characterCount = 0;
    float baseSize = 0;
    float lineSpacing = 1;
    float naturalWidth = 0;
    float wrappedTo = -1;
    float height = 0;
};
