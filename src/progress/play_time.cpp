#include "progress/game.h"

namespace {

constexpr int AdultAge = 18;
constexpr int UnknownAge = 99;
constexpr int LastYear = 9999;
constexpr float MinorDailySeconds = Config::MinorDailyMinutes * 60;

}  // namespace

void Game::CountPlayTime(float seconds) {
    if (!save.acc.registered) return;

    playSteps.Add(save.playSec, seconds);
    if (save.playSec >= save.healthNext) {
        healthDue = true;
        save.healthNext += Config::HealthEveryMinutes * 60;
    }
}

int Game::Age() const {
    const Account& account = save.acc;
    if (account.by == 0) return UnknownAge;

    const DateTime today = Clock::LocalNow();
    const bool birthdayAhead =
        std::pair(today.Month(), today.Day()) < std::pair(account.bm, account.bd);
    return today.Year() - std::clamp(account.by, 1, LastYear) - birthdayAhead;
}

bool Game::IsMinor() const {
    return save.acc.registered && Age() < AdultAge;
}

bool Game::MinorLocked() const {
    return IsMinor() && save.playSec >= MinorDailySeconds;
}

int Game::MinorMinutesLeft() const {
    return std::max(0, CeilToInt((MinorDailySeconds - save.playSec) / 60));
}

bool Game::ConsumeHealthReminder() {
    return std::exchange(healthDue, false);
}
