/*
 * Checks what the game does as time passes: its own clock, the turn of day, week and season, and
 * the streaks, gifts, missions and contests that hang on them. The tests jump with SetUtc or
 * SkipDays, in most cases let the game run long enough to notice, and then compare the save,
 * returned values or the history. Local time is UTC+7, so a local day turns at 17:00 UTC, while
 * seasons turn at 00:00 UTC.
 */
#include "progress/game_fixture.h"

namespace {

using testing::ElementsAre;

using Calendar = GameTest;

std::vector<std::string> MissionKeys(const Game& game) {
    std::vector<std::string> keys;
    for (const MissionDef* mission : game.Missions()) keys.push_back(mission->key);
    return keys;
}

TEST_F(Calendar, TheGameClockRunsAQuarterMinuteASecondAndWraps) {
    EXPECT_EQ(game->ClockText(), "18:52");
    // At a quarter minute a second, 31.95 s is 7.99 minutes, just short of the eighth; the next
    // 0.05 s completes it.
    RunSeconds(31.95f);
    EXPECT_EQ(game->ClockText(), "18:59");
    RunSeconds(0.05f);
    EXPECT_EQ(game->ClockText(), "19:00");

    // These are 16:59, 17:00, 20:59 and 21:00: the peak runs from 17:00 up to, but not including,
    // 21:00.
    for (const int minutes : {1019, 1020, 1259, 1260}) {
        game->gameMinutes = minutes;
        EXPECT_EQ(game->Peak(), minutes == 1020 || minutes == 1259) << game->ClockText();
    }

    // One second adds 0.25, and 1440.15 has to wrap to 0.15.
    game->gameMinutes = 1439.9f;
    RunSeconds(1);
    EXPECT_EQ(game->ClockText(), "00:00");
    EXPECT_LT(game->gameMinutes, 1);
}

TEST_F(Calendar, DaysAndWeeksTurnAtLocalMidnightAndSeasonsInUtc) {
    SetUtc("2026-11-29T16:59:50Z");  // Ten seconds before Monday, here.
    Restart();
    game->Track("flex", 50);
    game->ClaimQuest(game->quests.back());
    game->ClaimTier(1, false);
    game->AdReward(AdKind::Whey);
    game->Fulfil(*Config::ProductOf("season"));
    game->save.kg = game->save.weekKg = 1e6f;
    // One second short of midnight, nothing may have been reset yet.
    RunSeconds(9);
    EXPECT_EQ(game->Today("flex"), 50);
    EXPECT_EQ(game->WeekDaysLeft(), 1);

    // Now six seconds past midnight, which leaves the game time to notice the new date, as
    // SkipDays does.
    RunSeconds(7);
    EXPECT_EQ(game->save.day, "2026-11-30");
    EXPECT_EQ(game->Today("flex"), 0);
    EXPECT_EQ(game->Life("flex"), 50);
    EXPECT_FALSE(game->QuestClaimed(game->quests.back()));
    EXPECT_EQ(game->save.kg + game->save.weekKg + game->save.adCount, 0);
    // Week 0 began on Monday 2 November, so 30 November, 28 days on, opens week 4.
    EXPECT_EQ(game->save.weekId, 4);
    EXPECT_EQ(game->save.lastWeekRank, 1);
    EXPECT_TRUE(game->save.weekRewardPending);

    // Here it is already the morning of 1 December, yet season 0 still has ten seconds to run.
    SetUtc("2026-11-30T23:59:50Z");
    RunSeconds(9);
    EXPECT_EQ(game->SeasonTier(), 1);
    EXPECT_EQ(game->SeasonDaysLeft(), 1);

    RunSeconds(7);
    EXPECT_EQ(game->save.seasonId, 1);
    EXPECT_EQ(game->save.seasonXp, 0);
    EXPECT_FALSE(game->save.seasonPremium);
    EXPECT_FALSE(game->TierClaimed(1, false));
    // Seasons last 30 days and are not calendar months: December would leave 31.
    EXPECT_EQ(game->SeasonDaysLeft(), 30);
}

TEST_F(Calendar, WhatHappensJustAfterTheTurnCountsForTheNewDayAndSeason) {
    game->Track("rep", 5);
    // No frame runs between the jump and Track, so Track itself must turn the day, or the count
    // would be 6.
    SetUtc("2026-11-04T03:00:00Z");
    game->Track("rep");
    EXPECT_EQ(game->Today("rep"), 1);

    SetUtc("2026-11-05T03:00:00Z");
    game->ClaimLogin();
    EXPECT_EQ(game->save.kim, 5) << "The gift of day 3";

    SetUtc("2026-12-01T00:00:01Z");
    game->Fulfil(*Config::ProductOf("season"));
    // Gives the game time to turn the season, which must not wipe a pass bought after the new one
    // began.
    RunSeconds(6);
    EXPECT_TRUE(game->save.seasonPremium);
}

TEST_F(Calendar, BeforeTheEpochsTheSeasonIsTheFirstAndTheWeekNegative) {
    SetUtc("2026-10-30T03:00:00Z");

    EXPECT_EQ(Game::SeasonIdNow(), 0);
    // 30 October is less than three days before week 0. Plain integer division would give 0, so
    // the week has to be rounded down.
    EXPECT_EQ(Game::WeekNow(), -1);
}

TEST_F(Calendar, TheLoginCalendarCyclesAndAMissedDayRestartsIt) {
    for (int day = 0; day < 14; ++day, SkipDays(1)) {
        ASSERT_EQ(game->save.loginStreak, day % 7 + 1);
        game->ClaimLogin();
        // The second claim of the day must pay nothing, or the totals below would not hold.
        game->ClaimLogin();
    }
    EXPECT_EQ(game->save.whey, 30 + 2 * 280);
    EXPECT_EQ(game->save.kim, 2 * 13 + 15) << "The second shirt is paid in diamonds";
    EXPECT_TRUE(game->Owns("shirt_streak"));
    EXPECT_EQ(game->save.spinTickets, 14);

    SkipDays(1);
    // Two days at once leave one day without a login.
    SkipDays(2);
    EXPECT_EQ(game->save.loginStreak, 1);
}

TEST_F(Calendar, ThirtyRepsADayKeepTheStreakAndItsMilestonesPay) {
    std::vector<int> celebrated;
    game->StreakUp.Connect([&](int days) { celebrated.push_back(days); });
    game->Track("rep", 29);
    EXPECT_EQ(game->StreakNow(), 0);
    game->Track("rep");
    // The 31st rep must not celebrate the same day again.
    game->Track("rep");
    EXPECT_THAT(celebrated, ElementsAre(1));

    for (int day = 2; day <= 30; ++day) {
        SkipDays(1);
        game->Track("rep", 30);
    }
    EXPECT_EQ(game->save.whey, 30 + 50);
    EXPECT_EQ(game->save.kim, 10 + 20 + 50);
    EXPECT_EQ(game->save.spinTickets, 4);
    EXPECT_EQ(game->save.title, "Chiến binh 30 ngày");

    SkipDays(1);
    // Yesterday's training still holds the streak today; it breaks once a whole day has gone by
    // without any.
    EXPECT_EQ(game->StreakNow(), 30);
    SkipDays(1);
    EXPECT_EQ(game->StreakNow(), 0);
    game->Track("rep", 30);
    EXPECT_EQ(celebrated.back(), 1);
}

TEST_F(Calendar, TheSeededChoicesAreTheSameOnEveryDevice) {
    EXPECT_THAT(MissionKeys(*game), ElementsAre("rep", "drink", "class"));

    std::vector<std::string> shop;
    for (const CosItem* item : game->DailyShop()) shop.push_back(item->id);
    EXPECT_THAT(shop, ElementsAre("glasses_sport_dobordeaux", "head_band_white", "shoes_gold",
                                  "head_snap_red", "shirt_black", "ears_white_tim",
                                  "hands_black_dobordeaux", "shoes_lime_dobordeaux"));

    const std::vector<Game::Entry> board = game->Leaderboard(0, 1, 56'700);
    ASSERT_EQ(board.size(), 41);
    EXPECT_EQ(board.front().name, "Xoài Cardio");
    EXPECT_NEAR(board.front().kg, 84363.5f, 0.1f);
    EXPECT_NEAR(board.back().kg, 5408.9f, 0.1f);
    EXPECT_EQ(Game::MyRank(board), 11);
    // With the second argument at 0, 1 kg beats all 40 rivals, while 0 kg only ties with them and
    // comes last.
    EXPECT_EQ(Game::MyRank(game->Leaderboard(0, 0, 1)), 1);
    EXPECT_EQ(Game::MyRank(game->Leaderboard(0, 0, 0)), 41) << "A tie goes to the rivals";
}

TEST_F(Calendar, OnlyATrainerIsAskedToCoach) {
    for (const bool trainer : {false, true}) {
        game->save.trainer = trainer;
        bool asked = false;
        // One day without the mission proves little, so the choices of thirty days are taken
        // together.
        for (int day = 0; day < 30; ++day, SkipDays(1)) asked |= IsIn(MissionKeys(*game), "coach");
        EXPECT_EQ(asked, trainer);
    }
}

TEST_F(Calendar, TheContestPaysOnceByRankAndNothingForAnIdleWeek) {
    SkipDays(7);
    EXPECT_FALSE(game->save.weekRewardPending);

    // The first weight wins its week and the second comes last. Each reward is claimed twice to
    // show that it is paid once.
    for (const float kg : {1e6f, 1.0f}) {
        game->save.weekKg = kg;
        SkipDays(7);
        game->ClaimWeekReward();
        game->ClaimWeekReward();
    }
    EXPECT_THAT(History(9), ElementsAre("Kim cương | Giải đẩy tạ Ironvale hạng 1 | +50 | Số dư 50",
                                        "Vé quay | Giải đẩy tạ Ironvale | +3 | Còn 3 vé",
                                        "Whey | Giải đẩy tạ Ironvale hạng 41 | +30 | Số dư 60",
                                        "Vé quay | Giải đẩy tạ Ironvale | +1 | Còn 4 vé"));
    // The title from the winning week stays, as last place does not replace it.
    EXPECT_EQ(game->save.title, "Vua đẩy tạ");
}

TEST_F(Calendar, SeasonTiersAreAnnouncedOnceAndThePremiumTrackNeedsThePass) {
    std::vector<int> tiers;
    game->SeasonTierUp.Connect([&](int tier) { tiers.push_back(tier); });
    // The total of 250 goes straight to tier 2, 290 stays there and 310 reaches tier 3.
    for (const int xp : {250, 40, 20}) game->AddSeasonXp(xp);
    EXPECT_EQ(game->SeasonClaimable(), 3);
    EXPECT_FALSE(game->CanClaimTier(1, true));

    game->Fulfil(*Config::ProductOf("season"));
    // The second 3 is already claimed and 4 is not reached, so these five calls leave three lines
    // in the history.
    for (const int tier : {1, 2, 3, 3, 4}) game->ClaimTier(tier, true);
    game->ClaimTier(2, false);
    EXPECT_THAT(History(4), ElementsAre("Vật phẩm | Áo Mùa giải cao cấp | +1 | Mùa giải bậc 1",
                                        "Whey | Mùa giải bậc 2 | +33 | Số dư 63",
                                        "Kim cương | Mùa giải bậc 3 | +10 | Số dư 10",
                                        "Whey | Mùa giải bậc 2 | +14 | Số dư 77"));

    for (const int xp : {5000, 100}) game->AddSeasonXp(xp);
    // A jump over many tiers announces only the one it ends on, and xp beyond tier 30 announces
    // nothing.
    EXPECT_THAT(tiers, ElementsAre(2, 3, 30));
}

}  // namespace
