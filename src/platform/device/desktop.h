#pragma once

#include <functional>
#include <string>

/// Hands things to the player's other programs, without waiting for them. Main thread only.
namespace Desktop {

/// It is an http or https address, with no space or control character in it.
bool IsWebAddress(const std::string& url);

/// Opens a web address in the browser. False for any other, or when that fails.
bool OpenUrl(const std::string& url);

struct Shared {
    std::string file;  ///< A full path.
    std::string subject;
    std::string text;
};

/// The desktop's share sheet: the file opens in its viewer, and the text goes on the clipboard.
void Share(const Shared& shared);

/// What shows an address or a file. Until the host sets one, nothing opens.
struct Opener {
    std::function<bool(const std::string& url)> browse;
    std::function<void(const Shared& shared)> share;
};

void SetOpener(Opener opener);

/// The one that starts the user's own browser and viewer.
Opener SystemOpener();

}  // namespace Desktop
