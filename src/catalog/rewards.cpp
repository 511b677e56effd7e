/*
 * Defines what play earns: rewards for logins, streaks, the weekly contest and the season's tiers,
 * XP for activities, and the pool of missions. The functions are plain lookups that return a value
 * and change nothing, so granting it is up to the caller. ContestName is the one variable among
 * the constants, because live content may replace it.
 */
#include "catalog/config.h"
#include "platform/core/text.h"

namespace Config {

namespace {

constexpr std::array SeasonThemes = {"Khai trương", "Giáng sinh", "Tết Đinh Mùi",
                                     "Xuân khỏe",   "Hè rực lửa", "Mùa mưa"};

}  // namespace

// Each entry sets a single kind of reward, since Reward::Text shows just one of them.
const std::vector<Reward> LoginRewards = {
    {.whey = 30},
    {.whey = 50},
    {.kim = 5},
    {.whey = 80},
    {.kim = 8},
    {.whey = 120},
    {.item = "shirt_streak"},
};

std::optional<Reward> StreakReward(int days) {
    static const std::pair<int, Reward> StreakMilestones[] = {
        {3, {.whey = 50}},
        {7, {.kim = 10}},
        {14, {.kim = 20}},
        {30, {.kim = 50}},
    };
    for (const auto& [milestone, reward] : StreakMilestones) {
        // Only the exact day matches: 7 gives 10 diamonds and 8 gives nothing, so a caller that
        // skips a day misses its milestone.
        if (milestone == days) return reward;
    }
    return std::nullopt;
}

// This day is a Monday, so weeks counted from it begin on Mondays.
const DateTime WeekEpoch = *DateTime::FromDate(2026, 11, 2);
std::string ContestName = "Giải đẩy tạ Ironvale";
// The amounts repeat those of WeekReward, so change both together.
const std::string ContestPrizeText =
    "Hạng 1: 50 Kim cương + danh hiệu Vua đẩy tạ · Hạng 2–3: 25 Kim cương · "
    "Top 10: 150 Whey · Tham gia: 30 Whey";

ContestPrize WeekReward(int rank) {
    if (rank == 1) return {{.kim = 50}, "Vua đẩy tạ"};
    // Ranks count from 1. A 0 would land here and earn 25 diamonds.
    if (rank <= 3) return {{.kim = 25}, "Top 3 Ironvale"};
    if (rank <= 10) return {{.whey = 150}, "Top 10 Ironvale"};
    return {{.whey = 30}};
}

const DateTime SeasonEpoch = *DateTime::FromDate(2026, 11, 1);

std::string SeasonName(int id) {
    constexpr int Themes = Count(SeasonThemes);
    // Ids start at 0 and the six themes repeat: id 7 is season 8 with the second theme. Adding
    // Themes keeps the index from going negative, so -1 gives the last theme, and the 64-bit sum
    // keeps the largest id from overflowing.
    return Format("Mùa {} · {}", std::int64_t{id} + 1,
                  SeasonThemes[(id % Themes + Themes) % Themes]);
}

Reward FreeReward(int tier) {
    switch (tier) {
        case 5: return {.item = "head_band_blue"};
        case 10: return {.item = "shoes_blue"};
        case 15: return {.item = "shirt_season"};
        case 20: return {.item = "hands_white"};
        case 25: return {.item = "hair_auburn"};
        case 30: return {.item = "pants_s1"};
        // Tiers without an item pay Whey that grows with the tier: tier 4 gives 18.
        default: return {.whey = 2 * tier + 10};
    }
}

Reward PremReward(int tier) {
    switch (tier) {
        case 1: return {.item = "shirt_s1"};
        case 10: return {.item = "ears_orange"};
        case 20: return {.item = "pose_star"};
        case 25: return {.item = "pet_rong"};
        case 29: return {.item = "shirt_s1g"};
        case 30: return {.item = "fx_fire"};
        // Tier 3 gives 10 diamonds and tier 4 gives 41 Whey. The cases above come first, so tier
        // 30 gives its item although 3 divides it.
        default: return tier % 3 == 0 ? Reward{.kim = 10} : Reward{.whey = 4 * tier + 25};
    }
}

int XpFor(std::string_view key) {
    constexpr std::pair<std::string_view, int> Activities[] = {
        {"rep", 1},   {"flex", 3},   {"drink", 5},  {"win", 10},   {"together", 10}, {"travel", 10},
        {"spot", 15}, {"quest", 20}, {"coach", 20}, {"class", 40}, {"mission", 60},
    };
    for (const auto& [activity, xp] : Activities) {
        if (activity == key) return xp;
    }
    // An unknown key earns nothing and raises no error, so a misspelt one goes unnoticed.
    return 0;
}

// Each title spells out its need, so the two change together. Every key here also has its XP in
// XpFor.
const std::vector<MissionDef> MissionPool = {
    {"rep", "Tập đủ 80 lần", 80},     {"class", "Tham gia 1 lớp nhóm", 1},
    {"flex", "Khoe cơ 3 lần", 3},     {"drink", "Dùng 2 món ở quầy nước", 2},
    {"spot", "Spot tạ 1 lần", 1},     {"win", "Thắng 1 lần tranh máy", 1},
    {"travel", "Ghé 2 phòng gym", 2}, {"together", "Tập chung 1 lần", 1},
    {"coach", "Dạy kèm 1 buổi", 1},
};

}  // namespace Config
