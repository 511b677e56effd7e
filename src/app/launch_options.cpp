/*
 * Turns the command line into LaunchOptions by way of CLI11. Each option is a row with a function
 * that stores the value and says whether it is acceptable. The built-in rows and the caller's
 * further ones go through the same Declare, which turns a refusal into a parse error. Parse then
 * maps each early end to an exit status.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>

#include "platform/core/text.h"
#include "platform/device/desktop.h"
#include "platform/device/device.h"

namespace {

constexpr int ShortestSide = 240;
constexpr int LongestSide = 8192;

std::optional<Window::Size> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;

    // A side that is no number becomes 0 and fails the minimum below. "800x600" passes, while
    // "800x100" is refused because 100 is under 240.
    const int width = ParseInt(sides[0]).value_or(0);
    const int height = ParseInt(sides[1]).value_or(0);
    if (std::min(width, height) < ShortestSide) return std::nullopt;
    if (std::max(width, height) > LongestSide) return std::nullopt;
    return Window::Size{width, height};
}

auto TakeAddress(std::string& address) {
    // The function keeps a reference, so the LaunchOptions must outlive the parser.
    return [&address](const std::string& value) {
        // Drops all trailing slashes. When there is nothing else in the text, find_last_not_of
        // gives npos, and npos + 1 wraps to 0, which leaves the address empty.
        address = value.substr(0, value.find_last_not_of('/') + 1);
        // An explicitly empty value is accepted and has the same effect as leaving the option out.
        return value.empty() || Desktop::IsWebAddress(address);
    };
}

std::vector<CommandOption> OptionsOf(LaunchOptions& launch) {
    return {
        {"--data-dir", "DIR", "the folder for the save and every other file",
         [&launch](const std::string& value) {
             launch.dataDir = value;
             return !value.empty();
         }},
        {"--server", "URL", "the http or https address of the server to play online on",
         TakeAddress(launch.serverUrl)},
        {"--content-url", "URL", "the http or https address of the live-content document",
         TakeAddress(launch.contentUrl)},
        {"--size", "WxH", Format("the window's size, {} to {} a side", ShortestSide, LongestSide),
         [&launch](const std::string& value) {
             launch.size = ParseSize(value);
             return launch.size.has_value();
         }},
    };
}

void Declare(CLI::App& parser, const CommandOption& option) {
    // Copies the option, because the list from OptionsOf is gone by the time the parser calls
    // this.
    const auto take = [option](const std::string& value) {
        if (option.take(value)) return;
        throw CLI::ValidationError(Format("{} takes {}", option.name, option.help));
    };
    parser.add_option_function<std::string>(option.name, take, option.help)
        ->type_name(option.valueName);
}

}  // namespace

std::optional<int> LaunchOptions::Parse(int argc, const char* const* argv,
                                        const std::vector<CommandOption>& further) {
    CLI::App parser("Ironvale Fit Vidi, a gym life game.");
    parser.set_help_flag("-h,--help", "print this help and exit");
    parser.set_version_flag("--version", "Ironvale Fit Vidi " + Device::Version(),
                            "print the version and exit");
    for (const CommandOption& option : OptionsOf(*this)) Declare(parser, option);
    for (const CommandOption& option : further) Declare(parser, option);

    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        return Refuse(Format("{} (try --help)", error.what()));
    }
}

int Refuse(std::string_view reason) {
    std::fputs(Format("{}: {}\n", program_invocation_short_name, reason).c_str(), stderr);
    return EXIT_FAILURE;
}
