/*
 * Counts the playing time of registered players, raises health reminders on a schedule and tells
 * when a minor has used up the day's allowance. The reminder flag stays set until
 * ConsumeHealthReminder takes it.
 */
#include "progress/game.h"

namespace {

constexpr int AdultAge = 18;
constexpr int UnknownAge = 99;
constexpr int LastYear = 9999;
constexpr float MinorDailySeconds = Config::MinorDailyMinutes * 60;
constexpr float FirstReminder = Config::HealthAfterMinutes * 60;
constexpr float ReminderEvery = Config::HealthEveryMinutes * 60;
constexpr float SecondsPerDay = 24 * 60 * 60;

}  // namespace

void Game::CountPlayTime(float seconds) {
    if (!save.acc.registered) return;

    playSteps.Add(save.playSec, seconds);
    if (save.playSec < save.healthNext) return;

    // One reminder stands for all that are overdue.
    healthDue = true;
    while (save.healthNext <= save.playSec) save.healthNext += ReminderEvery;
}

void Game::KeepPlayTimeInDay() {
    // Clamping would let a NaN through, so finiteness is tested first.
    save.playSec = std::isfinite(save.playSec) ? std::clamp(save.playSec, 0.0f, SecondsPerDay) : 0;
    const bool onSchedule = std::isfinite(save.healthNext) && save.healthNext >= FirstReminder &&
                            save.healthNext <= SecondsPerDay + ReminderEvery;
    // This also covers a fresh save, whose 0 lies below the first reminder.
    if (!onSchedule) save.healthNext = FirstReminder;
}

int Game::Age() const {
    const Account& account = save.acc;
    // Without a birth year the player counts as an adult.
    if (account.by == 0) return UnknownAge;

    const DateTime today = Clock::LocalNow();
    const bool birthdayAhead =
        std::pair(today.Month(), today.Day()) < std::pair(account.bm, account.bd);
    // Born on 20 May 2010, a player is 15 on 3 March 2026: 16 less the birthday still ahead.
    return today.Year() - std::clamp(account.by, 1, LastYear) - birthdayAhead;
}

bool Game::IsMinor() const {
    return save.acc.registered && Age() < AdultAge;
}

bool Game::MinorLocked() const {
    return IsMinor() && save.playSec >= MinorDailySeconds;
}

int Game::MinorMinutesLeft() const {
    // Rounds up, so 61 seconds left show as 2 minutes.
    return std::max(0, CeilToInt((MinorDailySeconds - save.playSec) / 60));
}

bool Game::ConsumeHealthReminder() {
    return std::exchange(healthDue, false);
}
