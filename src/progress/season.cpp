/*
 * Derives the season number from the clock and keeps the saved progress in step with it: XP gives
 * tiers, and tiers open rewards. CheckSeason has to run before the rest is read, because the end
 * date, the tier and the claims come from the save and not from the clock. The daily missions are
 * drawn with a seed made from the saved day, and their claims are kept in save.dayClaimed, apart
 * from the season's.
 */
#include "platform/core/text.h"
#include "progress/draw_lots.h"
#include "progress/game.h"

namespace {

constexpr int MissionsPerDay = 3;
constexpr int MissionWhey = 10;

std::string MarkOf(const MissionDef& mission) {
    return "m_" + mission.key;
}

}  // namespace

int Game::SeasonIdNow() {
    const double days = Clock::UtcNow().DaysSince(Config::SeasonEpoch);
    // Whole seasons since the epoch, counted from 0: with seasons of 30 days, day 45 gives 1.5 and
    // so season 1. A clock set before the epoch gives 0.
    return std::max(0, FloorToInt(days / Config::SeasonDays));
}

void Game::CheckSeason() {
    const int season = SeasonIdNow();
    // The test is for a different season, not a later one, so a clock that goes back resets the
    // progress too.
    if (save.seasonId == season) return;

    save.seasonId = season;
    save.seasonXp = 0;
    save.seasonPremium = false;
    save.claimedFree.clear();
    save.claimedPrem.clear();
    Dirty();
}

DateTime Game::SeasonEnd() const {
    return Config::SeasonEpoch.AddDays((save.seasonId + 1.0) * Config::SeasonDays);
}

int Game::SeasonDaysLeft() const {
    return std::max(0, CeilToInt(SeasonEnd().DaysSince(Clock::UtcNow())));
}

int Game::SeasonTier() const {
    return std::clamp(save.seasonXp / Config::SeasonXpPerTier, 0, Config::SeasonTiers);
}

void Game::AddSeasonXp(int xp) {
    if (xp <= 0) return;

    const int before = SeasonTier();
    save.seasonXp = SaturatingAdd(std::max(0, save.seasonXp), xp);
    Dirty();
    // One signal with the final tier, even when a large gain passes several tiers at once.
    if (SeasonTier() > before) SeasonTierUp.Emit(SeasonTier());
}

bool Game::TierClaimed(int tier, bool premium) const {
    return IsIn(premium ? save.claimedPrem : save.claimedFree, tier);
}

bool Game::CanClaimTier(int tier, bool premium) const {
    const bool reached = tier >= 1 && tier <= SeasonTier();
    return reached && (!premium || save.seasonPremium) && !TierClaimed(tier, premium);
}

void Game::ClaimTier(int tier, bool premium) {
    if (!CanClaimTier(tier, premium)) return;

    (premium ? save.claimedPrem : save.claimedFree).push_back(tier);
    Give(premium ? Config::PremReward(tier) : Config::FreeReward(tier),
         Format("Mùa giải bậc {}", tier));
    Dirty();
}

int Game::SeasonClaimable() const {
    int rewards = 0;
    for (int tier = 1; tier <= SeasonTier(); ++tier) {
        for (const bool premium : {false, true}) rewards += CanClaimTier(tier, premium);
    }
    return rewards;
}

std::vector<const MissionDef*> Game::Missions() const {
    std::vector<const MissionDef*> pool;
    for (const MissionDef& mission : Config::MissionPool) {
        // The "coach" mission joins the pool only while save.trainer is set.
        if (mission.key != "coach" || save.trainer) pool.push_back(&mission);
    }
    return DrawLots(pool, SeedFromText(17, save.day), MissionsPerDay);
}

bool Game::MissionDone(const MissionDef& mission) const {
    return Today(mission.key) >= mission.need;
}

bool Game::MissionClaimed(const MissionDef& mission) const {
    return IsIn(save.dayClaimed, MarkOf(mission));
}

void Game::ClaimMission(const MissionDef& mission) {
    if (!MissionDone(mission) || MissionClaimed(mission)) return;

    save.dayClaimed.push_back(MarkOf(mission));
    AddWhey(MissionWhey, "Thử thách mùa giải");
    Track("mission");
}

int Game::MissionsClaimable() const {
    return CountIn(Missions(), [&](const MissionDef* mission) {
        return MissionDone(*mission) && !MissionClaimed(*mission);
    });
}
