/*
 * Derives the level, counted from 0, from the muscle points, so the level itself is not saved.
 * AddCo compares the level before and after a gain and rewards a rise.
 */
#include "platform/core/text.h"
#include "progress/game.h"

namespace {

constexpr int LevelUpWhey = 5;
constexpr int LevelUpWheyPerLevel = 2;

/// How far these muscle points are from their level to the next, 0..1; 1 at the last level.
float ProgressOf(float co) {
    const int level = Game::LevelOf(co);
    if (level == Config::LastLevel) return 1;

    const int from = Config::LevelNeed[level];
    // With thresholds of 100 and 300, 150 points give 0.25.
    return Clamp01((co - from) / (Config::LevelNeed[level + 1] - from));
}

}  // namespace

int Game::LevelOf(float co) {
    int level = 0;
    while (level < Config::LastLevel && co >= Config::LevelNeed[level + 1]) ++level;
    return level;
}

float Game::MuscleOf(float co) {
    // At the last level the sum is one more than LastLevel, hence the clamp.
    return Clamp01((LevelOf(co) + ProgressOf(co)) / Config::LastLevel);
}

const std::string& Game::FormNameOfPlayer(int form) {
    return Config::FormName(form, I && I->save.look.gender == 1);
}

int Game::Level() const {
    return LevelOf(save.co);
}

float Game::LevelProgress() const {
    return ProgressOf(save.co);
}

std::string Game::LevelText() const {
    return Format("Cấp {} · {}", Level() + 1, Config::LevelName[Level()]);
}

void Game::AddCo(float amount) {
    const int before = Level();
    save.co += amount;
    Dirty();

    const int level = Level();
    if (level <= before) return;

    stamina = MaxStamina();
    // A gain that crosses several levels pays once, for the level reached: 11 Whey for index 3,
    // shown as level 4.
    AddWhey(LevelUpWhey + level * LevelUpWheyPerLevel, Format("Lên cấp {}", level + 1));
    LeveledUp.Emit(level);
}
