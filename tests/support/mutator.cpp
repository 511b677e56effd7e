/*
 * Damages JSON by editing its text, without parsing it. ValuesIn finds the stretches that hold a
 * text, a number or a truth value, and the edits work on one of these or at a random byte. Spoiled
 * mixes cuts and stray bytes with swapped values, while Bent only swaps values.
 */
#include "support/mutator.h"

#include "platform/core/text.h"

namespace {

using Texts = std::vector<std::string>;

const Texts Numbers = Split(
    "0 1 2 3 -1 99 0.5 2147483647 -2147483648 9223372036854775807 -9223372036854775808 "
    "1e9 -1e20 3e38 -3e38 1e-45",
    ' ');
const Texts Values = {"null", "true", "[]", "{}", "[[1]]"};
// These go between quotes unchanged, so escapes are spelled as JSON spells them.
const Texts Words = {"",    "<b>",     "</color>", "<size=99999>",        "{}",
                     "\\n", "\\u0000", "💪",        std::string(3000, 'W')};

/// Where a number, a truth value or a text stands in a document.
struct Value {
    std::size_t at;
    std::size_t length;
};

// Gives the position after the closing quote. A backslash skips two characters, so an escaped
// quote does not end the text, and the limit covers a text that is never closed.
std::size_t EndOfText(const std::string& text, std::size_t quote) {
    std::size_t at = quote + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

std::vector<Value> ValuesIn(const std::string& text) {
    constexpr std::string_view Starts = "\"-0123456789tf";
    std::vector<Value> values;
    for (auto at = text.find_first_of(Starts); at != text.npos;) {
        const std::size_t end = text[at] == '"'
                                    ? EndOfText(text, at)
                                    : std::min(text.find_first_of(",]}", at), text.size());
        // A colon right behind marks a key, which is left out: {"a":1} yields only the 1. At the
        // very end, text[end] is the terminating null.
        if (text[end] != ':') values.push_back({at, end - at});
        at = text.find_first_of(Starts, end);
    }
    return values;
}

}  // namespace

std::string Mutator::Spoiled(std::string text) {
    // Looks for values anew each round, as a cut may have left none to pick from.
    for (int left = Next(3); left > 0 && !ValuesIn(text).empty(); --left) {
        const int at = Next(Count(text));
        const Value value = Pick(ValuesIn(text));
        // Four of the twelve outcomes are special; the other eight bend a value.
        switch (Next(12)) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(Next(256)); break;
            case 2: text.replace(value.at, value.length, Pick(Values)); break;
            case 3: text.insert(at, Pick(Words)); break;
            default: Bend(text);
        }
    }
    return text;
}

std::string Mutator::Bent(std::string text, int values) {
    // The same value may be picked twice, so fewer may end up changed.
    for (int left = values; left > 0; --left) Bend(text);
    return text;
}

// A text may also become another of the document's: a known id where it does not belong.
void Mutator::Bend(std::string& text) {
    const std::vector<Value> values = ValuesIn(text);
    if (values.empty()) return;

    const Value value = Pick(values);
    const Value other = Pick(values);
    std::string next = Pick(Numbers);
    if (text[value.at] == 't') next = "false";
    if (text[value.at] == 'f') next = "true";
    if (text[value.at] == '"') {
        next =
            text[other.at] == '"' ? text.substr(other.at, other.length) : '"' + Pick(Words) + '"';
    }
    text.replace(value.at, value.length, next);
}
