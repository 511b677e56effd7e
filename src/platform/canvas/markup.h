#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/font.h"

/// How a stretch of text is set.
struct TextLook {
    float size = 14;
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;  ///< In place of the colour that the whole text is drawn in.

    bool operator==(const TextLook&) const = default;
};

struct TextRun {
    std::string text;
    TextLook look;
};

/// Reads `<b>`, `<i>`, `<color=#rrggbb>` and `<size=20>` with their closing tags. Anything else in
/// angle brackets, and a closing tag that is not the next one due, is text.
std::vector<TextRun> ParseMarkup(std::string_view markup, const TextLook& base);
