#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/live_table.h"
#include "catalog/records.h"
#include "platform/core/clock.h"

/// Every fixed table of the game. It needs no scene. The tables declared `extern` are ready when
/// `main` begins, so no other static's initialiser may read them. Only live content changes any.
namespace Config {

using Texts = std::vector<std::string>;

inline constexpr char GameName[] = "Ironvale Fit Vidi";
inline constexpr char AgeRating[] = "12+";

/// The code that the built-in phone verification accepts: the build setting IRONVALE_TEST_OTP.
extern const std::string TestOtp;

/// "#rrggbb" as an opaque colour; any other text gives transparent black.
constexpr Color Hex(std::string_view text) {
    return text.size() == 7 ? Color::Parse(text).value_or(Color::Clear) : Color::Clear;
}

// Play time

inline constexpr int MinorDailyMinutes = 60;
inline constexpr int HealthAfterMinutes = 180;
inline constexpr int HealthEveryMinutes = 30;

// Levels and body forms. A level index counts from 0; the displayed level is one higher.

/// The muscle points at which each level index begins.
inline constexpr std::array LevelNeed = {0,   20,  50,  90,   140,  200,  280, 380,
                                         500, 650, 830, 1050, 1300, 1600, 2000};
inline constexpr int LastLevel = Count(LevelNeed) - 1;
extern const Texts LevelName;

/// The displayed level at which each form begins.
inline constexpr std::array FormLevels = {1, 4, 7, 10, 13};
extern const Texts FormNames;
extern const Texts FemaleFormNames;

inline constexpr std::array FormBodyW = {0.8f, 1.0f, 1.07f, 1.14f, 1.26f};
inline constexpr std::array FormBodyD = {0.84f, 1.0f, 1.04f, 1.08f, 1.18f};
inline constexpr std::array FormArm = {0.7f, 1.0f, 1.18f, 1.4f, 1.68f};
inline constexpr std::array FormLeg = {0.8f, 1.0f, 1.1f, 1.2f, 1.36f};
inline constexpr std::array FemBodyW = {0.74f, 0.82f, 0.85f, 0.87f, 0.9f};
inline constexpr std::array FemBodyD = {0.8f, 0.86f, 0.88f, 0.9f, 0.92f};
inline constexpr std::array FemArm = {0.66f, 0.76f, 0.84f, 0.9f, 0.96f};
inline constexpr std::array FemLeg = {0.8f, 0.92f, 1.0f, 1.08f, 1.14f};
inline constexpr std::array FemHip = {0.84f, 0.88f, 0.92f, 0.97f, 1.0f};

int FormOf(int levelIndex);
const std::string& FormName(int form, bool female);

// Machines, drinks and group classes

MInfo Info(MType type);

extern const std::vector<ItemDef> Items;
/// The id itself for a buff that has no label.
std::string BuffLabel(std::string_view id);

/// Game minutes.
inline constexpr int ClassLength = 15;
inline constexpr int AnnounceBefore = 5;

/// The minute of every game hour at which the class begins.
int ClassStart(ClassKind kind);
std::string ClassName(ClassKind kind);
std::string RoomName(ClassKind kind);
std::string Instructor(ClassKind kind);

// Venues and careers

/// In order of tier.
extern const std::vector<VenueDef> Venues;
/// The park when no venue has that id.
const VenueDef& VenueDefOf(std::string_view id);

inline constexpr char TrialVenue[] = "district";
inline constexpr int TrialDays = 3;

/// By the owner's price level: its name, and what it does to revenue and to demand.
extern const Texts PriceNames;
inline constexpr std::array PriceMul = {0.6f, 0.8f, 1.0f, 1.25f, 1.5f};
inline constexpr std::array PriceDemand = {1.35f, 1.15f, 1.0f, 0.8f, 0.6f};

inline constexpr int InvestLevel = 6;
inline constexpr int TrainerLevel = 6;
inline constexpr int TrainerClasses = 3;
inline constexpr int TrainerCost = 150;
inline constexpr int CoachReward = 12;

// Cosmetics

/// By `Slot`.
extern const Texts SlotNames;
/// By rarity.
extern const Texts RarityNames;
extern const Texts RarityHex;

extern LiveTable<CosItem> Cosmetics;
const CosItem* Cos(std::string_view id);
/// The id of what the slot shows when nothing else is worn; empty when it has no such item.
std::string DefaultOf(Slot slot);
/// The highest rarity among these ids, default items and unknown ids aside.
int AuraOf(std::span<const std::string> ids);

extern const std::vector<Milestone> CollectionMilestones;

// The store

inline constexpr int DailyShopSize = 8;
inline constexpr int AdsPerDay = 5;
inline constexpr int FirstBuyMultiplier = 2;
inline constexpr int VipDailyWhey = 40;
inline constexpr int VipDailyKim = 10;
inline constexpr float VipWheyBonus = 0.1f;
inline constexpr float VipPassDiscount = 0.2f;

extern LiveTable<Bundle> Bundles;
const Bundle* BundleOf(std::string_view id);

extern const std::vector<Product> Products;
const Product* ProductOf(std::string_view id);

inline constexpr std::array<WheyPack, 3> WheyPacks = {{{100, 10}, {550, 50}, {1200, 100}}};

/// Set at start-up when the game has a server. Without one, every purchase is simulated.
inline bool RealPaymentsEnabled = false;

// Seasonal events

extern LiveTable<EventDef> Events;
const EventDef* EventOf(std::string_view id);
bool EventActive(std::string_view id, DateTime date);
/// The id itself when the event is unknown or has no name.
std::string EventName(std::string_view id);
/// "20/10 – 10/11".
std::string EventDates(const EventDef& event);

// The lucky wheel, whose tiers are the rarities

/// The chance of tiers 0 to 3, in percent.
inline constexpr std::array SpinOdds = {60, 28, 10, 2};
inline constexpr int SpinUltraPermille = 5;
/// Spins within which tier 2 or better, and tier 4, are certain.
inline constexpr int SpinPity = 30;
inline constexpr int SpinUltraPity = 200;
/// The diamonds paid when everything of the drawn tier is owned.
inline constexpr std::array SpinDupKim = {0, 5, 15, 40, 100};

// Login calendar, training streak and weekly contest

/// Days 1 to 7.
extern const std::vector<Reward> LoginRewards;

/// The reps that make a day count for the streak.
inline constexpr int StreakReps = 30;
/// Nothing unless the streak has just that length on one of its milestones.
std::optional<Reward> StreakReward(int days);

/// The local date, a Monday, on which week 0 begins.
extern const DateTime WeekEpoch;
extern std::string ContestName;
extern const std::string ContestPrizeText;
ContestPrize WeekReward(int rank);

// The season pass

/// When season 0 begins, in UTC.
extern const DateTime SeasonEpoch;
inline constexpr int SeasonDays = 30;
inline constexpr int SeasonTiers = 30;
inline constexpr int SeasonXpPerTier = 100;

std::string SeasonName(int id);
Reward FreeReward(int tier);
Reward PremReward(int tier);
/// The season XP for one unit of an activity.
int XpFor(std::string_view key);

extern const std::vector<MissionDef> MissionPool;

// The people of the gyms

extern const Texts BotNames;
/// Rivals in the weekly contest who are never seen in a gym.
extern const Texts ExtraNames;

inline constexpr std::array Shirts = {"#3a7be8"_rgb, "#e85d3a"_rgb, "#2fb37a"_rgb, "#e8b93a"_rgb,
                                      "#9b5de5"_rgb, "#f15bb5"_rgb, "#00a6a6"_rgb, "#4f5d75"_rgb,
                                      "#ff8c42"_rgb, "#3d405b"_rgb, "#e63946"_rgb, "#06d6a0"_rgb,
                                      "#118ab2"_rgb, "#8338ec"_rgb};
inline constexpr std::array Skins = {"#f3caa2"_rgb, "#e8b48a"_rgb, "#f6d4b4"_rgb, "#d9a173"_rgb};
inline constexpr std::array Hairs = {"#4a2f1c"_rgb, "#2a1d14"_rgb, "#6b4425"_rgb, "#1d1d1d"_rgb,
                                     "#8a5a2b"_rgb};

extern const Texts IdleLines, DoneLines, FlexSelf, React, Reply;
extern const Texts PTLines, Tips, ZumbaCalls, SpinCalls, YogaCalls;

// The street

extern const Texts KeeperNames, KeeperHello, KeeperTalk;
extern const Texts TikTokNames, TikTokLines;
extern const Texts WalkerNames, WalkerLines, OutfitPraise, RiderHonk;

inline constexpr int StreetWalkers = 8;
inline constexpr int StreetMotos = 8;
inline constexpr int StreetBikes = 3;
inline constexpr int StreetCars = 5;
inline constexpr int TeleportWhey = 20;
inline constexpr int TikTokWhey = 15;

// The character creator. A saved appearance holds indices into these.

inline constexpr std::array SkinTones = {"#f6d4b4"_rgb, "#f3caa2"_rgb, "#e8b48a"_rgb,
                                         "#d9a173"_rgb, "#b97d55"_rgb, "#8d5a3b"_rgb};
inline constexpr std::array HairColors = {"#1d1d1d"_rgb, "#3b2616"_rgb, "#6b4425"_rgb,
                                          "#8a3324"_rgb, "#c99a5b"_rgb, "#e6c36a"_rgb,
                                          "#9aa1a8"_rgb, "#2f4f8f"_rgb};
inline constexpr std::array EyeColors = {"#1b1b1b"_rgb, "#5a3a22"_rgb, "#2f6f4f"_rgb,
                                         "#2f80ed"_rgb, "#8a8f98"_rgb, "#b5382d"_rgb};
extern const Texts HairStyleNames, EyeStyleNames, TattooNames, GenderNames;

inline constexpr Color TattooInk = "#26304a"_rgb;
inline constexpr float HeadScale = 1.3f;
inline constexpr bool CartoonOutline = false;
inline constexpr int RestyleCost = 30;

// Chat

extern const Texts BannedWords;

}  // namespace Config
