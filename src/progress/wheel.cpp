/*
 * Runs the prize wheel: Spin pays with the free daily spin or a ticket, raises the counters, draws
 * a tier and then a prize on that tier, and hands it over. Two pity counters in the save force a
 * good tier after a long unlucky run. Cosmetics that the player owns leave the draw, and a tier
 * with none left pays kim instead.
 */
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "progress/calendar.h"
#include "progress/game.h"

namespace {

constexpr int RareTier = 1;
/// The tier that the pity counter promises.
constexpr int EpicTier = 2;
constexpr int UltraTier = 4;

int SpinsUntil(int promisedAt, int spinsSoFar) {
    // Spins up to and including the promised one: with a promise at 10, 3 spins so far leave 7.
    // The clamp keeps the result from falling below 1.
    return promisedAt - std::clamp(spinsSoFar, 0, promisedAt - 1);
}

/// The cosmetics that the player can still win on that tier.
std::vector<const CosItem*> PrizesLeft(const Game& game, int tier) {
    return Config::Cosmetics.Where([&](const CosItem& item) {
        const bool onWheel = item.src == Src::Wheel || (item.src == Src::Shop && tier == RareTier);
        return onWheel && item.Rarity() == tier && !game.Owns(item.id);
    });
}

int DrawByOdds() {
    int roll = Random::Int(0, 100);
    // Goes down from the top tier, taking off each tier's odds: a roll of 3 against odds of 2 and
    // then 5 leaves 1, then -4, and stops at the second. Tier 0 gets what remains, so its own
    // entry is not read.
    for (int tier = Count(Config::SpinOdds) - 1; tier > 0; --tier) {
        roll -= Config::SpinOdds[tier];
        if (roll < 0) return tier;
    }
    return 0;
}

/// For a spin that the counters already include.
int DrawTier(const Game& game) {
    int tier = DrawByOdds();
    // The promise can lift a tier but not lower a better one.
    if (game.save.spinPity >= Config::SpinPity) tier = std::max(tier, EpicTier);
    // With no ultra prize left, neither luck nor the counter below may raise the spin to that
    // tier.
    if (PrizesLeft(game, UltraTier).empty()) return tier;

    const bool lucky = Random::Int(0, 1000) < Config::SpinUltraPermille;
    return lucky || game.save.spinUltra >= Config::SpinUltraPity ? UltraTier : tier;
}

Game::SpinResult DrawPrize(const Game& game, int tier) {
    // Repeated entries act as weights: in an even pick, 20 whey has three chances in six, 50 whey
    // two and 3 kim one.
    static const Reward SmallPrizes[] = {{.whey = 20}, {.whey = 20}, {.whey = 20},
                                         {.whey = 50}, {.whey = 50}, {.kim = 3}};
    if (tier == 0) return {.tier = tier, .reward = Random::Pick(SmallPrizes)};

    const std::vector<const CosItem*> prizes = PrizesLeft(game, tier);
    if (prizes.empty())
        return {.tier = tier, .reward = {.kim = Config::SpinDupKim[tier]}, .dup = true};
    return {.tier = tier, .reward = {.item = Random::Pick(prizes)->id}};
}

}  // namespace

bool Game::FreeSpinReady() const {
    return save.spinFreeDay != TodayKey();
}

int Game::SpinsAvailable() const {
    return SaturatingAdd(std::max(0, save.spinTickets), FreeSpinReady());
}

int Game::PityLeft() const {
    return SpinsUntil(Config::SpinPity, save.spinPity);
}

int Game::UltraPityLeft() const {
    return SpinsUntil(Config::SpinUltraPity, save.spinUltra);
}

std::optional<Game::SpinResult> Game::Spin() {
    if (SpinsAvailable() == 0) return std::nullopt;

    // The free spin goes first, so a ticket is not spent while it is ready.
    if (FreeSpinReady()) {
        save.spinFreeDay = TodayKey();
    } else {
        --save.spinTickets;
    }
    // Raised before the draw because DrawTier counts this spin: with a promise at 10, a counter of
    // 9 becomes 10 and the promise is kept.
    for (int* spins : {&save.spinPity, &save.spinCount, &save.spinUltra}) {
        *spins = SaturatingAdd(std::max(0, *spins), 1);
    }

    const int tier = DrawTier(*this);
    // An ultra prize passes this test too and so resets both counters.
    if (tier >= EpicTier) save.spinPity = 0;
    if (tier == UltraTier) save.spinUltra = 0;

    const SpinResult result = DrawPrize(*this, tier);
    Give(result.reward, Format("Vòng quay may mắn ({})", Config::RarityNames[tier]));
    Dirty();
    return result;
}
