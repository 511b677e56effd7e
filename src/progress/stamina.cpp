/*
 * Drains and refills stamina and runs the timed buffs that drinks give. Effort sets restAt, and
 * RecoverStamina adds nothing until enough time has passed since then. A buff is an id with an end
 * time: nothing removes it here, and it simply stops counting once Left reaches 0.
 */
#include "progress/game.h"

namespace {

constexpr float BaseStamina = 100;
constexpr float StaminaPerLevel = 10;

constexpr float SecondsBeforeRecovery = 1.2f;
constexpr float RecoveryOnMachine = 4;
constexpr float RecoveryAtRest = 7;
constexpr float ElectrolyteFactor = 3;
constexpr float TiredFactor = 0.3f;

constexpr float BcaaCost = 0.6f;
constexpr float ProteinCo = 2;

constexpr float WaterStamina = 35;
constexpr float TiredSeconds = 20;

auto* FindBuff(auto& buffs, std::string_view id) {
    return FindIn(buffs, [&](const Game::Buff& buff) { return buff.id == id; });
}

// The reference holds only until the next buff is appended, since the vector may then move its
// elements.
Game::Buff& BuffOrNew(std::vector<Game::Buff>& buffs, std::string_view id) {
    Game::Buff* buff = FindBuff(buffs, id);
    return buff ? *buff : buffs.emplace_back(Game::Buff{.id = std::string(id)});
}

}  // namespace

float Game::MaxStamina() const {
    return BaseStamina + Level() * StaminaPerLevel;
}

bool Game::SpendStamina(float cost) {
    // Set before the check, so an effort that fails for lack of stamina also puts off recovery.
    restAt = Time::Now();
    if (stamina < cost) return false;

    stamina -= cost;
    return true;
}

float Game::EffortCost(float usual) const {
    // "pre" makes effort free and so takes precedence over the "bcaa" discount.
    if (Has("pre")) return 0;
    return Has("bcaa") ? usual * BcaaCost : usual;
}

float Game::ProteinBoost() const {
    return Has("protein") ? ProteinCo : 1;
}

void Game::RecoverStamina(float seconds) {
    if (Time::Now() - restAt <= SecondsBeforeRecovery || stamina >= MaxStamina()) return;

    float rate = playerOnMachine ? RecoveryOnMachine : RecoveryAtRest;
    if (Has("elec")) rate *= ElectrolyteFactor;
    // The factors multiply: at rest, "elec" and "tired" together give 7 * 3 * 0.3 = 6.3 a second.
    // While "pre" lasts, "tired" is held back.
    if (Has("tired") && !Has("pre")) rate *= TiredFactor;
    stamina = std::min(MaxStamina(), stamina + rate * seconds);
}

bool Game::Has(std::string_view buff) const {
    return Left(buff) > 0;
}

float Game::Left(std::string_view buff) const {
    const Buff* found = FindBuff(buffs, buff);
    return found ? std::max(0.0f, found->until - Time::Now()) : 0;
}

void Game::ExtendBuff(std::string_view buff, float seconds) {
    float& until = BuffOrNew(buffs, buff).until;
    // Time left is kept: 10 seconds left and 60 more give 70. A buff that has run out starts from
    // now.
    until = std::max(until, Time::Now()) + seconds;
}

bool Game::Buy(const ItemDef& drink) {
    if (!SpendWhey(drink.price, "Quầy nước: " + drink.name)) return false;

    if (drink.id == "water") {
        stamina = std::min(MaxStamina(), stamina + WaterStamina);
    } else {
        ExtendBuff(drink.id, drink.dur);
    }
    if (drink.id == "pre") {
        // Not null, because ExtendBuff has just made or found this buff in the branch above.
        const float wearsOff = FindBuff(buffs, "pre")->until;
        // Set rather than extended: a second "pre" moves the tired spell to 20 seconds after the
        // new end instead of adding to it.
        BuffOrNew(buffs, "tired").until = wearsOff + TiredSeconds;
    }
    Track("drink");
    return true;
}
