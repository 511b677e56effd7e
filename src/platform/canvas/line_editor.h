#pragma once

#include <string>
#include <string_view>

struct InputEvent;

/// One line of text with a caret and a selection, and what the keys do to it.
class LineEditor {
public:
    enum class Content {
        Standard,
        Integer,   ///< Digits only.
        Password,  ///< Never copied out.
    };

    Content content = Content::Standard;
    /// In characters; 0 for none.
    int characterLimit = 0;

    const std::u32string& Characters() const { return characters; }
    /// Positions count characters. The selection lies between the anchor and the caret.
    int Caret() const { return caret; }
    int Anchor() const { return anchor; }

    void MoveCaret(int position, bool select);
    void SelectAll();
    /// Replaces the selection with as much of the text as is allowed and fits.
    void Type(std::string_view text);
    /// Caret keys, deleting, and Ctrl with A, C, X and V.
    void Press(const InputEvent& key);

private:
    bool Allows(char32_t character) const;
    void Erase(int direction);
    void Shortcut(const InputEvent& key);

    std::u32string characters;
    int caret = 0;
    int anchor = 0;
};
