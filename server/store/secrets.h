#pragma once

#include <string>
#include <string_view>

/// Everything that must not be guessed. Any thread may call these.
namespace Secrets {

/// 256 random bits, as text that an address carries without escaping.
std::string New();
/// What is stored in place of such a secret.
std::string Digest(std::string_view secret);
/// Uniform in [0, bound).
int RandomBelow(int bound);

/// `Cheap` is for tests that need many accounts. A hash records its cost, so either verifies.
enum class Cost { Full, Cheap };

/// Argon2id with a salt of its own. At full cost it takes 64 MiB and about a tenth of a second.
std::string HashPassword(std::string_view password, Cost cost);
bool PasswordMatches(std::string_view password, const std::string& hash);

}  // namespace Secrets
