/*
 * Checks phone numbers, stars out banned words and appends reports to a file. Each pattern is
 * built on first use and kept, so later changes to the word list have no effect.
 */
#include "progress/compliance.h"

#include <tuple>

#include "catalog/config.h"
#include "platform/core/pattern.h"
#include "platform/core/text.h"
#include "platform/device/files.h"
#include "progress/stamped_line.h"

namespace {

/// Whole words only, and a phrase before any word in it.
Pattern BannedPattern() {
    Config::Texts words = Config::BannedWords;
    // Sorted before escaping, so that added escape characters do not count towards the length.
    std::ranges::stable_sort(words, std::greater(), CharCount);
    for (std::string& word : words) word = Pattern::Escape(word);
    return Pattern(R"((?<![\p{L}\p{N}])()" + Join(words, "|") + R"()(?![\p{L}\p{N}]))",
                   Pattern::Case::Ignore);
}

}  // namespace

bool Compliance::ValidPhone(std::string_view text) {
    // After 0 or +84 come one listed digit and eight more; spaces or dots between them make it
    // fail.
    static const Pattern mobile(R"((0|\+84)[35789][0-9]{8})");
    return mobile.MatchesWhole(text);
}

std::string Compliance::Filter(std::string_view text) {
    static const Pattern banned = BannedPattern();
    return banned.ReplaceAll(
        text, [](std::string_view word) { return std::string(CharCount(word), '*'); });
}

void Compliance::Report(std::string_view who, std::string_view reason) {
    std::ignore = Files::Append(Files::InData("bao-cao.txt"), StampedLine({who, reason}));
}
