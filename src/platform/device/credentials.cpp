/*
 * Keeps each secret in its own file, encrypted and authenticated by libsodium under one key that
 * all of them share. Storing creates the key on first need and draws a new nonce; reading needs
 * the same key and gives an empty string for whatever fails. Both go through `Files`.
 */
#include "platform/device/credentials.h"

#include <sodium.h>

#include <optional>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/files.h"

// A credential's file is a nonce followed by a secret box.

namespace {

constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string FileOf(const std::string& name) {
    return Files::InData("credentials/" + name);
}

std::string KeyFile() {
    return FileOf(".key");
}

std::optional<std::string> ReadKey() {
    std::optional<std::string> key = Files::Read(KeyFile());
    // A key of another length counts as missing, so the next `Seal` replaces it, and boxes made
    // with an earlier key no longer open.
    if (!key || key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return key;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

WriteResult Seal(const std::string& name, std::string secret) {
    // Calling this again once it has succeeded does no harm; only a negative result is a failure.
    if (sodium_init() < 0) return {"no source of randomness"};

    std::optional<std::string> key = ReadKey();
    if (!key) {
        key = RandomBytes(crypto_secretbox_KEYBYTES);
        // The key must be stored before anything is sealed with it, or the secret could not be
        // read after a restart.
        if (WriteResult written = Files::Write(KeyFile(), *key); !written) return written;
    }

    // The nonce must differ for each box under the same key. It stays at the front when the string
    // grows: a secret of 10 bytes makes 24 + 16 + 10 = 50.
    std::string sealed = RandomBytes(NonceSize);
    sealed.resize(Overhead + secret.size());
    crypto_secretbox_easy(Bytes(sealed) + NonceSize, Bytes(secret), secret.size(), Bytes(sealed),
                          Bytes(*key));
    return Files::Write(FileOf(name), sealed);
}

}  // namespace

std::string Credentials::Get(const std::string& name) {
    std::optional<std::string> key = ReadKey();
    std::string sealed = Files::Read(FileOf(name)).value_or("");
    // The size check also keeps the subtraction below from wrapping around.
    if (!key || sealed.size() < Overhead || sodium_init() < 0) return "";

    std::string secret(sealed.size() - Overhead, '\0');
    const int failed =
        crypto_secretbox_open_easy(Bytes(secret), Bytes(sealed) + NonceSize,
                                   sealed.size() - NonceSize, Bytes(sealed), Bytes(*key));
    return failed ? "" : secret;
}

bool Credentials::Set(const std::string& name, std::string_view secret) {
    // An unchanged secret needs no write. An empty one is left out because `Get` is also empty for
    // a damaged file, which still has to be removed.
    if (!secret.empty() && Get(name) == secret) return true;

    const WriteResult written =
        secret.empty() ? Files::Remove(FileOf(name)) : Seal(name, std::string(secret));
    if (!written) Log::Warning(Format("Could not store {}: {}", name, written.error));
    return static_cast<bool>(written);
}
