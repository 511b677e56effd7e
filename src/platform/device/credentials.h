#pragma once

#include <string>
#include <string_view>

/// Secrets, sealed under a random key that only the user can read. A name is a plain file name.
namespace Credentials {

/// Empty when there is none, or it was damaged.
std::string Get(const std::string& name);

/// Stores it at once; an empty secret removes it. False, with a warning in the log, leaves the old
/// one in place.
bool Set(const std::string& name, std::string_view secret);

}  // namespace Credentials
