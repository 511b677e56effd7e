#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whether a write worked and, if not, why.
struct [[nodiscard]] WriteResult {
    std::string error;  ///< Empty when it worked.

    explicit operator bool() const { return error.empty(); }
};

/// Files by their full path. Nothing here throws, and any thread may call it.
namespace Files {

/// The path of a file in the folder that lasts from run to run.
std::string InData(std::string_view name);
/// The path of a file in the folder for temporary files.
std::string InCache(std::string_view name);

bool Exists(const std::string& path);

/// Every byte of it; nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::string& path);
/// Without their line ends; none when it is missing or unreadable.
std::vector<std::string> ReadLines(const std::string& path);

/// Replaces the file whole or not at all, even across a power cut. Only its owner may read it.
WriteResult Write(const std::string& path, std::string_view content);
/// Creates the file when it is missing.
WriteResult Append(const std::string& path, std::string_view content);
/// A file that is missing already counts as removed.
WriteResult Remove(const std::string& path);

}  // namespace Files
