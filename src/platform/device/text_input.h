#pragma once

#include <optional>
#include <string>

#include "platform/core/geometry.h"

/// Typing into a field. While it is off, an input method leaves the keys to the game.
namespace TextInput {

/// The field's rectangle, in screen pixels, places the input method's candidates. Call it again
/// when the field moves.
void Start(Rect field);
void Stop();

/// The rectangle of the field being typed into, if any.
std::optional<Rect> Field();

}  // namespace TextInput

/// The desktop's clipboard while there is a window, and a private one otherwise.
namespace Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace Clipboard
