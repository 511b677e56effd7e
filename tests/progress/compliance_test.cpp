/*
 * Checks the rules on accounts, language, records and play time. Phone numbers and the word filter
 * are plain functions tested without a game; the rest run on the fixture, whose fixed clock makes
 * the time stamps predictable. Records tests act through the ledger or the game and read the lines
 * back, while play time tests move the clock and ask the game about age, lock and reminders.
 */
#include "progress/compliance.h"

#include <filesystem>

#include "platform/device/files.h"
#include "progress/game_fixture.h"

namespace {

using testing::ElementsAre;

using PlayTime = GameTest;
using Records = GameTest;

TEST(Phone, OnlyAVietnameseMobileNumberInAsciiDigitsIsValid) {
    for (const char* good : {"0900000000", "+84900000000", "0312345678"}) {
        EXPECT_TRUE(Compliance::ValidPhone(good)) << good;
    }
    // Beyond wrong prefixes and lengths, these hold a leading space, a trailing newline, a digit
    // that is not ASCII, a country code without its plus and a stray byte.
    for (const char* bad : {"", "0200000000", "090000000", "09000000000", " 0900000000",
                            "0900000000\n", "090000000٣", "84900000000", "0900000000\xff"}) {
        EXPECT_FALSE(Compliance::ValidPhone(bad)) << bad;
    }
}

// Stars are counted in letters, not bytes: "Đm" takes three bytes but gives two stars. A phrase is
// starred with its spaces, so "ngu như chó" gives eleven. A listed word inside a longer one stays,
// digits and accented letters counting as part of a word, and broken UTF-8 passes through
// unchanged.
TEST(WordFilter, StarsWholeWordsInAnyCaseLetterForLetter) {
    const std::pair<const char*, const char*> Cases[] = {
        {"Đm", "**"},
        {"trời ĐM, vl!", "trời **, **!"},
        {"admin quay vlog cc2 ơcc", "admin quay vlog cc2 ơcc"},
        {"đmm", "***"},
        {"mày ngu như chó", "mày ***********"},
        {"ÓC CHÓ", "******"},
        {"\xff vl \xc3", "\xff ** \xc3"},
        {"", ""},
    };
    for (const auto& [typed, shown] : Cases) EXPECT_EQ(Compliance::Filter(typed), shown);
}

TEST_F(Records, TheHistoryIsStampedAndReadNewestFirst) {
    EXPECT_THAT(Ledger::Last(40), testing::IsEmpty());
    Ledger::Write("Whey", "Cũ nhất", 1, "");
    Ledger::Write("Whey", "Quà", 1.999f, "ghi chú");
    game->save.acc.phone = "0900000000";
    game->AddWhey(-50, "Phạt");

    // The phone number is the one held when the line was written, so the older line has none. The
    // fine of 50 is recorded in full though only 30 whey were there, and the balance stops at 0.
    EXPECT_THAT(Ledger::Last(2),
                ElementsAre("2026-11-03 10:00:00 | 0900000000 | Whey | Phạt | -50 | Số dư 0",
                            "2026-11-03 10:00:00 |  | Whey | Quà | +2 | ghi chú"));
}

TEST_F(Records, TrainingWheyIsWrittenAsOneSumEveryThirtySeconds) {
    game->AddWhey(1);
    RunSeconds(29);
    // The second sum falls inside the same thirty seconds, so 1 + 1.5 becomes one line. The
    // balance of 32.5 is shown as 32.
    game->AddWhey(1.5f);
    RunSeconds(35);

    EXPECT_THAT(History(9), ElementsAre("Whey | Tập luyện và hoạt động | +2.5 | Số dư 32"));
}

TEST_F(Records, ATypedNameCannotForgeFieldsOrLines) {
    const char* name = "Tèo | +999\r\nTí\u2028";
    Ledger::Write("Whey", name, 0, "");
    Compliance::Report(name, "Spam");

    // The bar becomes a slash, and the carriage return, newline and U+2028 become a space each, so
    // one entry keeps its fields and stays on one line.
    EXPECT_THAT(History(9), ElementsAre("Whey | Tèo / +999  Tí  | 0 | "));
    EXPECT_EQ(Files::Read(Files::InData("bao-cao.txt")),
              "2026-11-03 10:00:00 | Tèo / +999  Tí  | Spam\n");
}

TEST_F(Records, AHistoryThatCannotBeWrittenCostsOnlyItsLine) {
    // A folder in the ledger's place makes each attempt to write the file fail.
    std::filesystem::create_directory(Ledger::FilePath());

    game->AddKim(5, "Quà");

    EXPECT_EQ(game->save.kim, 5);
    EXPECT_THAT(Ledger::Last(40), testing::IsEmpty());
}

TEST_F(PlayTime, AMinorComesOfAgeOnTheirBirthday) {
    game->save.acc = {.registered = true, .by = 2010, .bm = 6, .bd = 15};

    // This is 23:59:59 on 14 June here; one second later the birthday has begun. No frame runs in
    // between, so the age must come from the clock when asked.
    SetUtc("2028-06-14T16:59:59Z");
    EXPECT_TRUE(game->IsMinor());
    SetUtc("2028-06-14T17:00:00Z");
    EXPECT_FALSE(game->IsMinor());
    EXPECT_EQ(game->Age(), 18);
}

TEST_F(PlayTime, AMinorIsLockedAfterAnHourOfRealTimeUntilTheNextDay) {
    game->save.acc = {.by = 2015};
    RunSeconds(1);
    EXPECT_EQ(game->save.playSec, 0) << "Not yet registered";

    game->save.acc.registered = true;
    // One step has to count all 3541 seconds. The 59 left of the hour are rounded up to one
    // minute.
    Time::Advance(59 * 60 + 1);
    Scene::Step();
    EXPECT_EQ(game->MinorMinutesLeft(), 1);
    RunSeconds(58.95f);
    EXPECT_FALSE(game->MinorLocked());
    RunSeconds(0.1f);
    EXPECT_TRUE(game->MinorLocked());

    SkipDays(1);
    EXPECT_EQ(game->MinorMinutesLeft(), 60);
}

TEST_F(PlayTime, HealthRemindersComeAfterThreeHoursAndThenEveryHalf) {
    game->save.acc.registered = true;

    std::vector<int> reminded;
    for (int minute = 1; minute <= 250; ++minute) {
        Time::Advance(60);
        Scene::Step();
        // Consuming the reminder clears it, so each one is recorded for a single minute.
        if (game->ConsumeHealthReminder()) reminded.push_back(minute);
    }
    EXPECT_THAT(reminded, ElementsAre(180, 210, 240));
}

TEST_F(PlayTime, ADamagedDayOfPlayStillGivesOneReminderAtATime) {
    const struct {
        float playSec, healthNext;
        std::vector<int> reminded;
    } Cases[] = {
        {3e38f, 1e-45f, {1, 30, 60, 90, 120, 150, 180, 210, 240}},
        {-1, 1e30f, {180, 210, 240}},
    };
    for (const auto& [playSec, healthNext, expected] : Cases) {
        game->save.acc.registered = true;
        game->save.playSec = playSec;
        game->save.healthNext = healthNext;
        RestartWith(game->save.Document());

        std::vector<int> reminded;
        for (int minute = 1; minute <= 250; ++minute) {
            Time::Advance(60);
            Scene::Step();
            if (game->ConsumeHealthReminder()) reminded.push_back(minute);
        }
        EXPECT_EQ(reminded, expected) << playSec;
    }
}

}  // namespace
