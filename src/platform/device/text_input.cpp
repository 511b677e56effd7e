/*
 * Remembers the field being typed into, and reaches the desktop's clipboard or a private string in
 * its place.
 */
#include "platform/device/text_input.h"

#include <SDL.h>

#include <memory>

namespace {

std::optional<Rect> typedField;
std::string privateClipboard;

bool HasDesktop() {
    // The first check guards the second: without video the driver name is null, which must not be
    // compared with a std::string.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentVideoDriver() != std::string("offscreen");
}

}  // namespace

void TextInput::Start(Rect field) {
    typedField = field;
}

void TextInput::Stop() {
    typedField.reset();
}

std::optional<Rect> TextInput::Field() {
    return typedField;
}

std::string Clipboard::Text() {
    if (!HasDesktop()) return privateClipboard;

    // SDL hands over ownership of this string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    privateClipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}
