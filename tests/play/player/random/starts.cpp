/*
 * Makes the states that games start from: saves of several kinds and a document of live content. A
 * save begins as Regular() and is then changed, for a veteran with gyms and clothes drawn from the
 * catalog. Choices come from the dice passed in and dates are counted from the default start of a
 * game, not from the real clock. So the order of the draws is part of what a seed means, and a new
 * draw in the middle changes all that follow it.
 */
#include "play/player/random/starts.h"

#include "catalog/config.h"
#include "catalog/live_content.h"
#include "play/player/played_game.h"
#include "progress/game.h"

namespace {

constexpr int MinorsYear = 2013;

std::int64_t InDays(double days) {
    return DateTime::Parse(GameSetup().now)->AddDays(days).Ticks();
}

const CosItem& AnyCosmetic(Dice& dice) {
    return Config::Cosmetics[dice.Next(Count(Config::Cosmetics))];
}

SaveData Minor() {
    SaveData save = Regular();
    save.acc.by = MinorsYear;
    // Leaves one minute of the day's allowance, so the limit is met early in the game.
    save.playSec = (Config::MinorDailyMinutes - 1) * 60;
    return save;
}

void AddGyms(SaveData& save, Dice& dice) {
    save.venue = dice.Pick(Config::Venues).id;
    save.passes.clear();
    for (const VenueDef& venue : Config::Venues) {
        // One gym in five gets no pass. The others last 0 to 899 days, so some end during the game
        // or after a jump of the date.
        if (!dice.OneIn(5)) save.passes.push_back({venue.id, InDays(dice.Next(900))});
        if (!venue.ownable || dice.OneIn(3)) continue;

        // The share is 0 to 100 in steps of ten, so a holding of nothing can occur.
        save.holdings.push_back({.id = venue.id, .pct = 10 * dice.Next(11), .mach = dice.Next(3)});
    }
}

void AddClothes(SaveData& save, Dice& dice) {
    for (int left = 4 + dice.Next(20); left > 0; --left) {
        const CosItem& item = AnyCosmetic(dice);
        const std::string slot = NameOf(item.slot);
        save.owned.push_back(item.id);
        // Takes off what the slot held, so each slot has one entry and the last item drawn is
        // worn. `owned` may hold an item twice.
        std::erase_if(save.equip, [&](const KS& worn) { return worn.k == slot; });
        save.equip.push_back({slot, item.id});
    }
}

}  // namespace

SaveData Veteran(Dice& dice) {
    SaveData save = Regular();
    save.whey = dice.Between(1000, 300'000);
    save.kim = dice.Next(20'000);
    save.co = dice.Between(500, 2200);
    save.pending = dice.Between(0, 500);
    save.trainer = dice.OneIn(2);
    save.vipUntil = InDays(dice.Between(-30, 30));
    // The season that runs on the game's first day: whole seasons since the epoch, with the
    // fraction cut off.
    save.seasonId = static_cast<int>(DateTime::FromTicks(InDays(0)).DaysSince(Config::SeasonEpoch) /
                                     Config::SeasonDays);
    save.seasonXp = dice.Next(Config::SeasonTiers * Config::SeasonXpPerTier);
    save.claimedFree = {1};
    save.today = {{"rep", dice.Next(300)}, {"class", dice.Next(3)}};
    save.life = {{"rep", 9000}, {"class", dice.Next(9)}};
    save.playSec = dice.Between(0, save.healthNext);
    save.look.gender = dice.Next(2);
    save.trainStreak = dice.Next(40);
    save.trainLast = "2026-12-25";
    save.lastWeekRank = 1 + dice.Next(20);
    save.weekRewardPending = dice.OneIn(2);
    save.spinTickets = dice.Next(50);
    AddGyms(save, dice);
    AddClothes(save, dice);
    return save;
}

std::optional<SaveData> StartingSave(int seed) {
    Dice dice(seed);
    // Odd seeds give veterans, each different as the dice start from the seed: 7 % 6 is 1.
    switch (seed % 6) {
        case 0: return std::nullopt;
        case 2: return Regular();
        case 4: return Minor();
        default: return Veteran(dice);
    }
}

std::string BusyLiveContent(Dice& dice) {
    LiveData document{.version = 2,
                      .news = "Tuần này có đồ mới!",
                      .contestName = "Vua tạ",
                      .latestVersion = "99.1",
                      .apkUrl = "https://example.com/ironvale.apk",
                      .updateNote = "Sửa lỗi",
                      .shareLink = "https://example.com",
                      .events = {{"always", "Quanh năm", 101, 1231}}};
    std::vector<std::string> ids;
    for (const Slot slot : AllSlots) {
        const std::string known = dice.OneIn(2) ? Config::DefaultOf(slot) : AnyCosmetic(dice).id;
        // Half the time an id from the catalog, which replaces that row, and otherwise a new one
        // such as "new_" with the slot's name.
        ids.push_back(dice.OneIn(2) ? known : "new_" + NameOf(slot));
        document.items.push_back({.id = ids.back(),
                                  .name = "Đồ mới",
                                  .slot = NameOf(slot),
                                  .color = "#ff7a1a",
                                  .src = dice.OneIn(2) ? "Event" : NameOf(dice.Pick(AllSources)),
                                  .ev = "always",
                                  .style = dice.Next(12) - 1,
                                  .whey = dice.Next(2) * 100,
                                  .kim = dice.Next(2) * 20});
    }
    // The first bundle holds the items just made, so it must come after the loop. The second takes
    // the id of an existing bundle and has no items.
    document.bundles = {{"b_new", "Bộ mới", "Đủ cả", ids, 300},
                        {Config::Bundles[0].id, "Bộ rỗng", "", std::vector<std::string>(), 1}};
    return ToJson(document);
}
