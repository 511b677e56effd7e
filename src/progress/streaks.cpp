/*
 * Keeps two daily streaks, one for logging in and one for training, by comparing saved day keys
 * with today's and yesterday's. The login streak goes round a week of gifts and is claimed by
 * hand; the training streak grows without limit and pays out as soon as the day's reps are
 * reached.
 */
#include "platform/core/text.h"
#include "progress/calendar.h"
#include "progress/game.h"

namespace {

constexpr int LoginDays = 7;
/// Paid in place of a login gift that the player already owns.
constexpr int OwnedGiftKim = 15;
constexpr int WarriorDays = 30;

}  // namespace

void Game::CheckLogin() {
    if (save.loginLast == TodayKey()) return;

    const bool unbroken = save.loginLast == YesterdayKey();
    // After day 7 the cycle starts over: 3 becomes 4, and 7 becomes 7 % 7 + 1 = 1. A missed day
    // also gives 1.
    save.loginStreak = unbroken ? std::clamp(save.loginStreak, 0, LoginDays) % LoginDays + 1 : 1;
    save.loginLast = TodayKey();
    Dirty();
}

bool Game::LoginClaimable() const {
    return save.loginStreak > 0 && save.loginClaimed != TodayKey();
}

Reward Game::LoginReward(int day) const {
    const Reward& reward = Config::LoginRewards[std::clamp(day, 1, LoginDays) - 1];
    const bool owned = !reward.item.empty() && IsIn(save.owned, reward.item);
    return owned ? Reward{.kim = OwnedGiftKim} : reward;
}

void Game::ClaimLogin() {
    // Just after midnight, yesterday's gift would otherwise be paid again in place of today's.
    CheckDay();
    if (!LoginClaimable()) return;

    save.loginClaimed = TodayKey();
    Give(LoginReward(save.loginStreak), Format("Điểm danh ngày {}", save.loginStreak));
    AddTickets(1, "Điểm danh");
}

void Game::CheckStreak() {
    // Counts a day once, however often this is called after the reps are reached.
    if (save.trainLast == TodayKey() || Today("rep") < Config::StreakReps) return;

    // Read before trainLast is set to today, or a broken streak would look unbroken and go on from
    // its old length.
    const int days = SaturatingAdd(StreakNow(), 1);
    save.trainStreak = days;
    save.trainLast = TodayKey();
    if (const std::optional<Reward> reward = Config::StreakReward(days)) {
        Give(*reward, Format("Chuỗi {} ngày tập", days));
        AddTickets(1, "Chuỗi ngày tập");
    }
    if (days == WarriorDays) save.title = "Chiến binh 30 ngày";
    Dirty();
    StreakUp.Emit(days);
}

int Game::StreakNow() const {
    // A streak that reached yesterday still stands, as today's training may yet come.
    const bool unbroken = save.trainLast == TodayKey() || save.trainLast == YesterdayKey();
    return unbroken ? std::max(0, save.trainStreak) : 0;
}
