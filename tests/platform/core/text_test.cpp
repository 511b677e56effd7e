/*
 * Pins down text measured in characters instead of bytes, strict number parsing, and calendar
 * arithmetic that stops at the end of its range.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include "platform/core/clock.h"

TEST(Text, CountsCutsAndCasesByCharacter) {
    EXPECT_EQ(CharCount("Khỏe 💪"), 6);
    // The emoji needs a surrogate pair, so five single units plus two make seven.
    EXPECT_EQ(Utf16Length("Khỏe 💪"), 7);
    EXPECT_EQ(FirstChars("Đẩy ngực", 2), "Đẩ");
    EXPECT_EQ(ToUpper("đẩy ngực"), "ĐẨY NGỰC");
    EXPECT_EQ(Normalize("e\u0323\u0302"), "ệ");
    EXPECT_EQ(Trim("\u00a0 tạ \n"), "tạ");
    EXPECT_EQ(Normalize("a\xff"), "a\ufffd");
}

TEST(Text, NumbersAreReadWholeAndWrittenWithoutTrailingZeros) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(Decimal(1.66, 1), "1.7");
    EXPECT_EQ(Decimal(20, 1), "20");
    // Rounding gives zero, which must lose its minus sign as well as its decimals.
    EXPECT_EQ(Decimal(-0.01, 1), "0");
}

TEST(DateTime, KnowsTheCalendarAndStaysInsideIt) {
    // 23:59:30 plus 45 seconds crosses midnight into the leap day.
    const DateTime leap = DateTime::Parse("2028-02-28T23:59:30Z").value().AddSeconds(45);
    EXPECT_EQ(leap.ToText("dd/MM/yyyy HH:mm:ss"), "29/02/2028 00:00:15");
    EXPECT_EQ(leap.DayOfWeek(), 2);
    EXPECT_EQ(DateTime::Parse("1970-01-01")->Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromTicks(INT64_MAX).AddDays(1e9).Year(), 9999);
    for (const char* bad : {"2027-02-29", "2026-12-26T03:00", "soon", ""}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}
