/*
 * Hands web addresses and shared files to a replaceable pair of callbacks. Without a `browse`
 * callback opening reports false, and without a `share` callback sharing only fills the clipboard.
 */
#include "platform/device/desktop.h"

#include <SDL_misc.h>

#include <algorithm>

#include "platform/core/text.h"
#include "platform/device/text_input.h"

namespace {

Desktop::Opener current;

/// The target is one argument of the desktop's opener; no shell reads it.
bool Launch(const std::string& target) {
    return SDL_OpenURL(target.c_str()) == 0;
}

}  // namespace

bool Desktop::IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    const bool web = lower.starts_with("http://") || lower.starts_with("https://");
    // The byte is taken as unsigned, so UTF-8 bytes above 0x7f pass instead of counting as
    // negative.
    return web && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool Desktop::OpenUrl(const std::string& url) {
    return IsWebAddress(url) && current.browse && current.browse(url);
}

void Desktop::Share(const Shared& shared) {
    // The system's opener is given only the file, so the text travels by clipboard.
    Clipboard::SetText(shared.text);
    if (current.share) current.share(shared);
}

void Desktop::SetOpener(Opener opener) {
    current = std::move(opener);
}

Desktop::Opener Desktop::SystemOpener() {
    return {.browse = Launch, .share = [](const Shared& shared) { Launch(shared.file); }};
}
