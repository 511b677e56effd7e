/*
 * Sets up the player's record and then moves it on each frame: the game clock, stamina, the real
 * calendar, play time, and the timers for logging and saving. The roll-overs run once at the
 * start, before other code hears `Starting`, and again every few seconds, so a day that ends
 * during play is noticed.
 */
#include "progress/game.h"

#include "catalog/live_content.h"
#include "platform/core/text.h"
#include "progress/calendar.h"
#include "startup/crash_log.h"

namespace {

constexpr float MinutesPerDay = 24 * 60;
constexpr int FirstPeakHour = 17;
constexpr int LastPeakHour = 20;
constexpr float CalendarCheckSeconds = 5;

}  // namespace

void Game::OnCreate() {
    CrashLog::Mark("Game: bắt đầu");
    // Set before the loading, so that code called from here on can find the game through `I`.
    I = this;
    Load();
    GiveTrial();
    CheckDay();
    CheckSeason();
    CheckWeek();
    LiveContent::LoadLocal(*this);
    Starting.Emit();
    CrashLog::Mark("Game: xong");

    stamina = MaxStamina();
    BuildQuests();
}

void Game::Tick() {
    const float seconds = Time::Delta();
    RunClock(seconds);
    RecoverStamina(seconds);
    WatchCalendar(seconds);
    // Takes unscaled time, so slowing or speeding up the game does not change the play time
    // counted.
    CountPlayTime(Time::UnscaledDelta());
    RunLogTimer(seconds);
    RunSaveTimers(seconds);
}

void Game::RunClock(float seconds) {
    // At the default 0.25, a game day lasts 96 real minutes.
    const float minutes = seconds * minutesPerSecond;
    clockSteps.Add(gameMinutes, minutes);
    // Subtracting keeps the minutes past midnight, which a reset to 0 would lose.
    if (gameMinutes >= MinutesPerDay) gameMinutes -= MinutesPerDay;

    // A long step can complete several hours: 0.5 held plus 90 minutes makes two calls. The
    // remainder is kept.
    for (hourAcc += minutes / 60; hourAcc >= 1; hourAcc -= 1) AccrueHour();
}

int Game::Hour() const {
    return FloorToInt(gameMinutes) / 60 % 24;
}

int Game::Minute() const {
    return FloorToInt(gameMinutes) % 60;
}

std::string Game::ClockText() const {
    return Format("{:02}:{:02}", Hour(), Minute());
}

bool Game::Peak() const {
    // Both hours count in full, so the rush runs from 17:00 to 20:59.
    return Hour() >= FirstPeakHour && Hour() <= LastPeakHour;
}

void Game::WatchCalendar(float seconds) {
    dayTimer -= seconds;
    if (dayTimer > 0) return;

    dayTimer = CalendarCheckSeconds;
    CheckDay();
    CheckSeason();
    CheckWeek();
}

void Game::CheckDay() {
    const std::string today = TodayKey();
    if (save.day == today) return;

    save.day = today;
    save.today.clear();
    save.dayClaimed.clear();
    save.kg = 0;
    save.adCount = 0;
    save.playSec = 0;
    save.healthNext = Config::HealthAfterMinutes * 60;
    CheckLogin();
    Dirty();
}

int Game::ClaimableAll() const {
    // Each condition that holds adds 1, and a pending sum below 1 adds nothing; the calls below
    // return counts.
    const int singles = FreeSpinReady() + LoginClaimable() + save.weekRewardPending +
                        VipClaimable() + (save.pending >= 1);
    return singles + ClaimableQuests() + SeasonClaimable() + MissionsClaimable();
}
