#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Bytes that are not read as U+FFFD, one character each.

/// `Format("Cần cấp {} để vào {}", level, name)`. Decimals have a point in every locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// With at most that many decimals and no trailing zeros: "1.5", "2".
std::string Decimal(double value, int maxDecimals);

/// The whole text as a decimal integer with an optional sign, surrounding white space aside.
std::optional<int> ParseInt(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The number of characters, not of bytes.
int CharCount(std::string_view text);
/// The first count characters, or the whole text when it has no more.
std::string FirstChars(std::string_view text, int count);
/// The length in UTF-16 code units, in which a character beyond U+FFFF counts twice.
int Utf16Length(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Composes accents with their letters (NFC), so that equal words are equal bytes.
std::string Normalize(std::string_view text);

bool IsWhiteSpace(char32_t character);
std::string Trim(std::string_view text);

/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
