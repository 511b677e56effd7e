#pragma once

#include <string>
#include <string_view>

/// What the local rules ask of a game in which players meet.
namespace Compliance {

/// Whether the whole text is a Vietnamese mobile number. Trim it first.
bool ValidPhone(std::string_view text);

/// The text with a star for each character of each banned word.
std::string Filter(std::string_view text);

/// Adds a line to the report file. A failure is silent.
void Report(std::string_view who, std::string_view reason);

}  // namespace Compliance
