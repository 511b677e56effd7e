#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The transaction history: a text file for the player to read, from which nothing is restored.
namespace Ledger {

/// Appends "time | phone | kind | item | amount | note". A failure costs that line and a warning.
void Write(std::string_view kind, std::string_view item, float amount, std::string_view note);

/// The last lines, newest first.
std::vector<std::string> Last(int count);

std::string FilePath();

}  // namespace Ledger
