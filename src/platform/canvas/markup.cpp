/*
 * Splits markup into runs of text that share one look. A stack of open tags carries the state:
 * each entry holds the complete look inside its tag, so the top entry sets the next text, and
 * closing a tag merely pops back to the look before it. The loop takes either a tag or a stretch
 * of text off the front of the view until nothing is left.
 */
#include "platform/canvas/markup.h"

#include "platform/core/text.h"

namespace {

constexpr int LargestSize = 300;

struct OpenTag {
    std::string_view name;
    TextLook look;
};

FontStyle Combined(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

std::optional<OpenTag> Open(std::string_view tag, TextLook look) {
    const std::string_view name = tag.substr(0, tag.find('='));
    // A tag without '=' has no value: for "b" the start would be 2, past the end, and `substr`
    // would throw; the minimum makes it 1 and the value empty.
    const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (tag == "b" || tag == "i") {
        const FontStyle added = tag == "b" ? FontStyle::Bold : FontStyle::Italic;
        look.style = Combined(look.style, added);
    } else if (name == "color" && Color::Parse(value)) {
        look.color = Color::Parse(value);
    } else if (name == "size" && ParseInt(value)) {
        look.size = static_cast<float>(std::clamp(*ParseInt(value), 1, LargestSize));
    } else {
        return std::nullopt;
    }
    return OpenTag{name, look};
}

/// False when what stands between the brackets is no tag.
bool Apply(std::string_view tag, std::vector<OpenTag>& open) {
    // The bottom entry is the base look and must stay, since `back()` is read without a check. Its
    // name is empty, so "</>" would otherwise close it.
    if (open.size() > 1 && tag.starts_with('/') && tag.substr(1) == open.back().name) {
        open.pop_back();
        return true;
    }

    const std::optional<OpenTag> opened = Open(tag, open.back().look);
    if (opened) open.push_back(*opened);
    return opened.has_value();
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup, const TextLook& base) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open{{"", base}};
    while (!markup.empty()) {
        const std::size_t close = markup.starts_with('<') ? markup.find('>') : markup.npos;
        if (close != markup.npos && Apply(markup.substr(1, close - 1), open)) {
            markup.remove_prefix(close + 1);
            continue;
        }

        const TextLook& look = open.back().look;
        if (runs.empty() || runs.back().look != look) runs.push_back({"", look});
        // The search starts at 1 so that a '<' refused as a tag is taken as text and the loop
        // moves on: "<x>hi<b>" yields "<x>hi" first.
        const std::string_view text = markup.substr(0, markup.find('<', 1));
        runs.back().text += text;
        markup.remove_prefix(text.size());
    }
    return runs;
}
