/*
 * Converts, trims, cuts and compares UTF-8 text. Work that depends on characters decodes to UTF-32
 * first and encodes the result again, which also turns malformed bytes into U+FFFD. Splitting,
 * joining and replacing work on the bytes as they are and leave malformed ones alone.
 */
#include "platform/core/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace {

constexpr char32_t Replacement = 0xFFFD;

const utf8proc_uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = map(character);
    return EncodeUtf8(characters);
}

}  // namespace

std::string Decimal(double value, int maxDecimals) {
    std::string text = Format("{:.{}f}", value, maxDecimals);
    // Zeros are only dropped after a point, so 100 with no decimals stays "100". With two
    // decimals, 1.5 goes from "1.50" to "1.5", and 2 from "2.00" through "2." to "2".
    if (Contains(text, ".")) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value can round to nothing: -0.001 with two decimals is "-0.00", then "-0".
    return text == "-0" ? "0" : text;
}

std::optional<int> ParseInt(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `std::from_chars` takes a minus but no plus, so a plus is skipped here. In "+-5" it is kept,
    // so that the parse fails instead of giving -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value);
    // Empty text and values beyond `int` set the error; in "12a" the parse stops before the end.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        // A negative result marks a malformed sequence. Skipping just one byte then lets decoding
        // pick up again at the next valid character.
        const utf8proc_ssize_t used = utf8proc_iterate(BytesOf(text), std::ssize(text), &character);
        characters += used > 0 ? static_cast<char32_t>(character) : Replacement;
        text.remove_prefix(used > 0 ? used : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) {
        // No character takes more than four bytes in UTF-8.
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(character, bytes));
    }
    return text;
}

int CharCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string FirstChars(std::string_view text, int count) {
    // Without the clamp a negative count would become a huge unsigned one and keep the whole text.
    return EncodeUtf8(DecodeUtf8(text).substr(0, std::max(count, 0)));
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t character : DecodeUtf8(text)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

std::string Normalize(std::string_view text) {
    // `utf8proc_map` fails on malformed input, so the text is repaired first. The repaired copy is
    // also the result if mapping fails.
    std::string valid = EncodeUtf8(DecodeUtf8(text));
    utf8proc_uint8_t* bytes = nullptr;
    const utf8proc_ssize_t size =
        utf8proc_map(BytesOf(valid), std::ssize(valid), &bytes,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // The library allocates the buffer with malloc and leaves it to the caller to free; the owner
    // does so on both returns.
    const std::unique_ptr<void, decltype(&std::free)> owner(bytes, std::free);
    if (size < 0) return valid;
    return {bytes, bytes + size};
}

bool IsWhiteSpace(char32_t character) {
    // Tab to carriage return and U+0085 are control characters in Unicode, so the separator
    // categories below would miss them.
    if ((character >= U'\t' && character <= U'\r') || character == 0x85) return true;
    const utf8proc_category_t category = utf8proc_category(character);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

std::string Trim(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    // The view points into `characters`, which must outlive it.
    std::u32string_view kept = characters;
    while (!kept.empty() && IsWhiteSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsWhiteSpace(kept.back())) kept.remove_suffix(1);
    return EncodeUtf8(kept);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". Text without the separator, even empty text, gives one piece.
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so an empty or repeated piece still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. The inserted text is not searched again: "a" to
    // "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}
