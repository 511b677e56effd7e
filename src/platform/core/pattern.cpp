/*
 * Compiles UTF-8 regular expressions with PCRE2 and runs them over borrowed text. The constructor
 * compiles once; matching and replacing both go through one search helper, which gives the byte
 * range of a match or nothing. The compiled code sits behind a shared pointer, so copies of a
 * pattern share it, while each search makes its own match data.
 */
#include "platform/core/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <optional>
#include <stdexcept>

#include "platform/core/text.h"

namespace {

struct Span {
    std::size_t begin;
    std::size_t end;
};

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so a valid one stands in for it.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::optional<Span> Search(const void* code, std::string_view text, std::size_t from,
                           std::uint32_t options) {
    const auto* compiled = static_cast<const pcre2_code*>(code);
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
    // The match data has room for one pair of offsets, so an expression with groups returns 0
    // here, which is still a match. Negative results cover both no match and errors.
    if (pcre2_match(compiled, Units(text), text.size(), from, options, match.get(), nullptr) < 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match.get());
    return Span{offsets[0], offsets[1]};
}

}  // namespace

Pattern::Pattern(std::string_view expression, Case letterCase) {
    std::uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (letterCase == Case::Ignore) options |= PCRE2_CASELESS;

    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled =
        pcre2_compile(Units(expression), expression.size(), options, &error, &offset, nullptr);
    if (!compiled) {
        throw std::invalid_argument(Format("Malformed pattern, at {}: {}", offset, expression));
    }
    code = std::shared_ptr<pcre2_code>(compiled, pcre2_code_free);
}

std::string Pattern::Escape(std::string_view literal) {
    std::string escaped;
    for (const char byte : literal) {
        if (Contains(R"(\^$.|?*+()[]{})", {&byte, 1})) escaped += '\\';
        escaped += byte;
    }
    return escaped;
}

bool Pattern::MatchesWhole(std::string_view text) const {
    // Anchoring the end makes the search backtrack: `a|ab` on "ab" gives up "a" and takes "ab".
    // The start is not anchored, hence the check of `begin` below.
    const std::optional<Span> match = Search(code.get(), text, 0, PCRE2_ENDANCHORED);
    return match && match->begin == 0 && match->end == text.size();
}

std::string Pattern::ReplaceAll(std::string_view text,
                                const std::function<std::string(std::string_view)>& replace) const {
    std::string result;
    std::size_t copied = 0;
    // The whole text is passed with an offset, so look-behind can see what was already copied. An
    // empty match could leave `copied` in place and loop forever, so those are ruled out.
    while (const std::optional<Span> match = Search(code.get(), text, copied, PCRE2_NOTEMPTY)) {
        result += text.substr(copied, match->begin - copied);
        result += replace(text.substr(match->begin, match->end - match->begin));
        copied = match->end;
    }
    return result.append(text.substr(copied));
}
