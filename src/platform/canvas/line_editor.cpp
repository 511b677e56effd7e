#include "platform/canvas/line_editor.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/device/input.h"
#include "platform/device/text_input.h"

void LineEditor::MoveCaret(int position, bool select) {
    caret = std::clamp(position, 0, Count(characters));
    if (!select) anchor = caret;
}

void LineEditor::SelectAll() {
    anchor = 0;
    caret = Count(characters);
}

bool LineEditor::Allows(char32_t character) const {
    if (content == Content::Integer) return character >= U'0' && character <= U'9';
    return character >= U' ' && (character < 0x7f || character > 0x9f);
}

void LineEditor::Type(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    std::erase_if(typed, [&](char32_t character) { return !Allows(character); });
    if (typed.empty() && !text.empty()) return;

    // An accent that is typed by itself joins the letter before it.
    const std::u32string after = characters.substr(std::max(caret, anchor));
    const std::u32string before = characters.substr(0, std::min(caret, anchor));
    characters = DecodeUtf8(Normalize(EncodeUtf8(before + typed)));

    const int room = std::max(characterLimit - Count(after), Count(before));
    if (characterLimit > 0 && Count(characters) > room) characters.resize(room);
    caret = anchor = Count(characters);
    characters += after;
}

void LineEditor::Press(const InputEvent& key) {
    const bool collapses = caret != anchor && !key.shift;
    switch (key.key) {
        case Key::Left:
            return MoveCaret(collapses ? std::min(caret, anchor) : caret - 1, key.shift);
        case Key::Right:
            return MoveCaret(collapses ? std::max(caret, anchor) : caret + 1, key.shift);
        case Key::Home: return MoveCaret(0, key.shift);
        case Key::End: return MoveCaret(Count(characters), key.shift);
        case Key::Backspace: return Erase(-1);
        case Key::Delete: return Erase(1);
        default:
            if (key.control) Shortcut(key);
    }
}

void LineEditor::Erase(int direction) {
    if (caret == anchor) MoveCaret(caret + direction, true);
    Type("");
}

void LineEditor::Shortcut(const InputEvent& key) {
    if (key.key == Key::A) SelectAll();
    if (key.key == Key::V) Type(Clipboard::Text());

    const bool copies = key.key == Key::C || key.key == Key::X;
    if (!copies || caret == anchor || content == Content::Password) return;

    const int first = std::min(caret, anchor);
    Clipboard::SetText(EncodeUtf8(characters.substr(first, std::abs(caret - anchor))));
    if (key.key == Key::X) Type("");
}
