#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/window.h"

/// An option of the command line, which takes one value.
struct CommandOption {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<bool(const std::string& value)> take;  ///< False refuses the value.
};

struct LaunchOptions {
    std::string dataDir;     ///< Empty: the user's own folders.
    std::string serverUrl;   ///< Empty: the game plays offline.
    std::string contentUrl;  ///< Empty: the built-in live content stands.
    std::optional<Window::Size> size;

    /// Reads the command line, which may hold further options. Gives the exit status when the
    /// program is to end here, having printed the reason, the help or the version.
    std::optional<int> Parse(int argc, const char* const* argv,
                             const std::vector<CommandOption>& further = {});
};

/// Tells in one line why the program cannot run, and gives its exit status.
int Refuse(std::string_view reason);
