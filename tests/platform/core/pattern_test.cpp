/*
 * Checks that escaped text matches literally, that a malformed pattern throws, and that
 * zero-length matches are left alone when replacing.
 */
#include "platform/core/pattern.h"

#include <gtest/gtest.h>

namespace {

TEST(Pattern, AnEscapedTextMatchesOnlyItself) {
    const std::string odd = R"(đ.(a|b)*[c]{2}\d+?^$)";

    EXPECT_TRUE(Pattern(Pattern::Escape(odd)).MatchesWhole(odd));
    EXPECT_FALSE(Pattern(Pattern::Escape("a.c")).MatchesWhole("abc"));
    EXPECT_THROW(Pattern("(a"), std::invalid_argument);
}

TEST(Pattern, ReplacingSkipsEmptyMatches) {
    const auto mark = [](std::string_view) { return "#"; };

    // "a*" also matches nothing before b and c; only "aa" and "a" become "#".
    EXPECT_EQ(Pattern("a*").ReplaceAll("baaca", mark), "b#c#");
}

}  // namespace
