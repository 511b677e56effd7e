#pragma once

#include <string>

#include "ui/ui.h"

/// What the registration form and the online account's forms have in common.
namespace AccountForms {

inline constexpr InputOptions Phone{.limit = 12};
inline constexpr InputOptions Password{.content = LineEditor::Content::Password, .limit = 32};
inline constexpr char WrongPhone[] = "Số điện thoại chưa đúng.";

/// The line that says what is wrong with a form. It may outlive its sheet, and is silent then.
class ErrorLine {
public:
    void Build(Element* body) { label = K::T(body, "", {.size = 24, .color = K::Bad}); }
    /// Plain text.
    void Show(const std::string& text) const;

private:
    Ref<Label> label;
};

/// Over an input.
void Prompt(Element* body, std::string_view text);
void Footnote(Element* body, std::string_view text);

/// Gives the player's character the name that is in the save.
void ShowPlayerName();

}  // namespace AccountForms
