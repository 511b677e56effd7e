/*
 * Makes and checks the server's secrets with libsodium. Each public function starts the library
 * first, so callers need no set-up. Random secrets and digests are both 32 bytes written as 64 hex
 * digits, while passwords go through slow, salted Argon2id instead.
 */
#include "server/store/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace {

using Bits256 = std::array<unsigned char, 32>;

void StartSodium() {
    // A local static is initialised once, even when threads race here. sodium_init gives 1 if the
    // library was already running, hence >= 0. A failure is remembered, so later calls throw as
    // well.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium cannot start");
}

std::string Hex(const Bits256& bits) {
    // Two digits a byte and the closing null: 65 characters.
    char text[sizeof bits * 2 + 1];
    return sodium_bin2hex(text, sizeof text, bits.data(), bits.size());
}

}  // namespace

std::string Secrets::New() {
    StartSodium();
    Bits256 bits;
    randombytes_buf(bits.data(), bits.size());
    return Hex(bits);
}

std::string Secrets::Digest(std::string_view secret) {
    StartSodium();
    Bits256 bits;
    const auto* bytes = reinterpret_cast<const unsigned char*>(secret.data());
    // Without a key or salt, equal secrets give equal digests, so a digest can be compared with a
    // stored one.
    crypto_generichash(bits.data(), bits.size(), bytes, secret.size(), nullptr, 0);
    return Hex(bits);
}

int Secrets::RandomBelow(int bound) {
    StartSodium();
    // randombytes_uniform avoids the bias towards low numbers that a plain remainder would have.
    return static_cast<int>(randombytes_uniform(bound));
}

std::string Secrets::HashPassword(std::string_view password, Cost cost) {
    StartSodium();
    const bool full = cost == Cost::Full;
    const auto passes = full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const auto memory = full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;

    char hash[crypto_pwhash_STRBYTES];
    const int result = crypto_pwhash_str_alg(hash, password.data(), password.size(), passes, memory,
                                             crypto_pwhash_ALG_ARGON2ID13);
    if (result != 0) throw std::runtime_error("no memory to hash a password");
    // The text is null-terminated and carries the salt and both limits, which is all that
    // PasswordMatches needs besides the password.
    return hash;
}

bool Secrets::PasswordMatches(std::string_view password, const std::string& hash) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}
