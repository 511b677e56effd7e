/*
 * Changes the balances, writes the changes to the ledger and asks for a save. Spending checks the
 * price and then adds a negative amount. Whey without a reason arrives in small steps, so it is
 * summed in `unloggedWhey` and written as one line by the log timer.
 */
#include "platform/core/text.h"
#include "progress/game.h"
#include "progress/ledger.h"

namespace {

constexpr float LogEverySeconds = 30;
constexpr float SmallestLoggedWhey = 0.01f;

void LogWhey(std::string_view reason, float amount, float balance) {
    Ledger::Write("Whey", reason, amount, "Số dư " + Decimal(std::floor(balance), 0));
}

}  // namespace

void Game::AddWhey(float amount, std::string_view reason) {
    save.whey = std::max(0.0f, save.whey + amount);
    if (reason.empty()) {
        unloggedWhey += amount;
    } else {
        LogWhey(reason, amount, save.whey);
    }
    Dirty();
}

void Game::AddKim(int amount, std::string_view reason) {
    // A plain sum could overflow to a negative number, which `max` would turn into an empty
    // balance.
    save.kim = std::max(0, SaturatingAdd(save.kim, amount));
    Ledger::Write("Kim cương", reason, amount, Format("Số dư {}", save.kim));
    Dirty();
}

void Game::AddTickets(int amount, std::string_view reason) {
    save.spinTickets = SaturatingAdd(std::max(0, save.spinTickets), amount);
    Ledger::Write("Vé quay", reason, amount, Format("Còn {} vé", save.spinTickets));
    Dirty();
}

void Game::Give(const Reward& reward, std::string_view reason) {
    // Parts of 0 are skipped and leave no line in the ledger.
    if (reward.whey > 0) AddWhey(reward.whey, reason);
    if (reward.kim > 0) AddKim(reward.kim, reason);
    if (!reward.item.empty()) Grant(reward.item, reason);
}

bool Game::SpendWhey(int price, std::string_view reason) {
    // A negative price is refused, because subtracting it would pay the player.
    if (price < 0 || save.whey < price) return false;

    AddWhey(-price, reason);
    return true;
}

bool Game::SpendKim(int price, std::string_view reason) {
    if (price < 0 || save.kim < price) return false;

    AddKim(-price, reason);
    return true;
}

void Game::RunLogTimer(float seconds) {
    logTimer += seconds;
    if (logTimer <= LogEverySeconds) return;

    logTimer = 0;
    FlushLog();
}

void Game::FlushLog() {
    // A sum this small is kept and joins the next one. The absolute value lets negative sums
    // through as well.
    if (std::abs(unloggedWhey) < SmallestLoggedWhey) return;

    LogWhey("Tập luyện và hoạt động", unloggedWhey, save.whey);
    unloggedWhey = 0;
}
