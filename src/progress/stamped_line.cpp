/*
 * Builds one line of text from a timestamp and fields, cleaning each field so that a bar or a line
 * break in it cannot split the record.
 */
#include "progress/stamped_line.h"

#include "platform/core/clock.h"
#include "platform/core/text.h"

namespace {

std::string AsOneField(std::string_view text) {
    // Searched by code point after decoding, since several of these take more than one byte in
    // UTF-8.
    constexpr std::u32string_view LineBreaks = U"\n\v\f\r\x85\u2028\u2029";
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        if (character == U'|') character = U'/';
        if (LineBreaks.find(character) != LineBreaks.npos) character = U' ';
    }
    return EncodeUtf8(characters);
}

}  // namespace

std::string StampedLine(std::initializer_list<std::string_view> fields) {
    std::string line = Clock::LocalNow().ToText("yyyy-MM-dd HH:mm:ss");
    for (const std::string_view field : fields) line += " | " + AsOneField(field);
    return line + "\n";
}
