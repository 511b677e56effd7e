/*
 * Ranks the player each week against invented rivals whose results come from a generator seeded
 * with the week number, so they can be rebuilt at any time and are not stored. `CheckWeek` closes
 * a past week by ranking the saved kilos against the rivals' final ones, and leaves a reward for
 * `ClaimWeekReward` to pay.
 */
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "progress/game.h"

namespace {

constexpr double DaysPerWeek = 7;

constexpr float WeakestRivalKg = 6000;
constexpr float RivalKgSpread = 89000;
/// Above 1, strong rivals are few.
constexpr double StrengthSkew = 1.7;
constexpr double SlowestPace = 0.8;
constexpr double PaceSpread = 0.4;

constexpr int TopRanks = 10;
constexpr int TopRankTickets = 3;

float RivalKg(SeededRandom& random, float weekFraction) {
    // A draw of 0.5 gives a strength of about 0.31, and so a full result near 33,400 kg.
    const auto strength = static_cast<float>(std::pow(random.NextDouble(), StrengthSkew));
    const auto pace = static_cast<float>(random.NextDouble() * PaceSpread + SlowestPace);
    // A pace of 1.2 reaches the full result after 83% of the week; a pace of 0.8 ends at 80% of
    // it.
    return (WeakestRivalKg + RivalKgSpread * strength) * Clamp01(pace * weekFraction);
}

}  // namespace

int Game::WeekNow() {
    // Rounding down puts the day before the epoch in week -1, not in week 0.
    return FloorToInt(Clock::LocalNow().Date().DaysSince(Config::WeekEpoch) / DaysPerWeek);
}

DateTime Game::WeekStart(int week) {
    return Config::WeekEpoch.AddDays(week * DaysPerWeek);
}

float Game::WeekFraction(int week) {
    return Clamp01(Clock::LocalNow().DaysSince(WeekStart(week)) / DaysPerWeek);
}

int Game::WeekDaysLeft() {
    return std::max(0, CeilToInt(WeekStart(WeekNow() + 1).DaysSince(Clock::LocalNow())));
}

void Game::CheckWeek() {
    const int week = WeekNow();
    if (save.weekId == week) return;

    if (save.weekId != SaveData::NoWeek && save.weekKg > 0) {
        // Must run before the week and its kilos are overwritten below; the fraction 1 stands for
        // the whole week.
        save.lastWeekRank = MyRank(Leaderboard(save.weekId, 1, save.weekKg));
        save.weekRewardPending = true;
    }
    save.weekId = week;
    save.weekKg = 0;
    Dirty();
}

std::vector<Game::Entry> Game::Leaderboard(int week, float fraction, float myKg) const {
    SeededRandom random(std::int64_t{week} * 7919 + 13);
    std::vector<Entry> board;
    for (const Config::Texts* names : {&Config::BotNames, &Config::ExtraNames}) {
        // Each name takes the next two draws, so inserting or moving a name changes the rivals
        // after it. The fraction does not affect the draws.
        for (const std::string& name : *names) board.push_back({name, RivalKg(random, fraction)});
    }
    board.push_back({.name = save.name, .kg = myKg, .me = true});
    // The sort is stable and the player was added last, so a tie ranks the player below the
    // rivals.
    std::ranges::stable_sort(board, std::greater(), &Entry::kg);
    return board;
}

int Game::MyRank(const std::vector<Entry>& board) {
    for (int i = 0; i < Count(board); ++i) {
        if (board[i].me) return i + 1;
    }
    return Count(board);
}

void Game::ClaimWeekReward() {
    if (!save.weekRewardPending) return;

    // Cleared before paying, so that a second call gives nothing.
    save.weekRewardPending = false;
    const int rank = save.lastWeekRank;
    const ContestPrize prize = Config::WeekReward(rank);
    Give(prize.reward, Format("{} hạng {}", Config::ContestName, rank));
    // Rank 10 still earns three tickets, rank 11 one.
    AddTickets(rank <= TopRanks ? TopRankTickets : 1, Config::ContestName);
    if (!prize.title.empty()) save.title = prize.title;
}
