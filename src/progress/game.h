#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/config.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "progress/fine_adder.h"
#include "progress/save_data.h"

enum class PassKind { Day, Week, Month };
enum class UpgradeKind { Machines, Decor, Trainers };
enum class AdKind { Whey, Stamina };

/// The player's state and every rule of the economy. An action that returns false, or a claim that
/// is not due, changes nothing. Code that writes to `save` itself calls `Dirty` afterwards.
class Game : public Component {
public:
    static inline Ref<Game> I;

    /// The save is loaded and the calendar is up to date; `OnCreate` is about to end.
    static inline Signal<> Starting;
    /// The record was saved, or should have been.
    static inline Signal<> Saved;
    /// A collection milestone was paid, and its title is now the player's.
    static inline Signal<const Milestone&> MilestoneReached;

    Signal<int> LeveledUp;     ///< With the new level index.
    Signal<int> SeasonTierUp;  ///< With the new tier.
    Signal<int> StreakUp;      ///< With the days of the training streak.

    struct Buff {
        std::string id;
        float until = 0;  ///< Engine time.
    };

    SaveData save;

    float minutesPerSecond = 0.25f;
    float gameMinutes = 18 * 60 + 52;  ///< Since the game's midnight.
    float stamina = 0;
    float restAt = -10;  ///< The engine time of the last effort.
    bool playerOnMachine = false;
    double totalKg = 52'340'000;  ///< Lifted by the whole gym.
    std::vector<Buff> buffs;      ///< In the order first gained; expired ones stay.
    std::vector<QuestDef> quests;

    void OnCreate() override;
    void Tick() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

    // Saving

    /// The save's key in local storage.
    static constexpr char Key[] = "ironvalefit_save";

    /// Stores the record now. False when that failed, or a restore has made this record stale.
    bool Save();
    /// Asks for a save shortly, so that a burst of changes is stored once.
    void Dirty();
    /// Stores the server's copy in place of this record and reloads the scene, whose new `Game`
    /// takes over. False, with nothing changed, when the copy cannot be read or stored.
    bool RestoreFromCloud(std::string_view json, std::string_view token);

    // The game clock, and the real calendar

    int Hour() const;
    int Minute() const;
    std::string ClockText() const;
    /// The evening rush.
    bool Peak() const;

    /// The roll-overs. Each does nothing while its day, season or week lasts.
    void CheckDay();
    void CheckSeason();
    void CheckWeek();

    // Stamina and buffs

    float MaxStamina() const;
    /// Even an attempt that is refused puts off the recovery.
    bool SpendStamina(float cost);
    /// The stamina that an effort takes, after what the player has drunk.
    float EffortCost(float usual) const;
    /// What muscle points from training are multiplied by.
    float ProteinBoost() const;
    bool Has(std::string_view buff) const;
    /// Seconds; 0 when it is not active.
    float Left(std::string_view buff) const;
    /// Starts the buff, or lengthens it when it is active.
    void ExtendBuff(std::string_view buff, float seconds);
    bool Buy(const ItemDef& drink);

    // Levels. These are level indices, one below what is displayed.

    static int LevelOf(float co);
    /// How built a body with that many muscle points is, 0..1.
    static float MuscleOf(float co);
    /// The name of a body form for the player's gender; the male one when there is no `Game`.
    static const std::string& FormNameOfPlayer(int form);
    int Level() const;
    float LevelProgress() const;
    std::string LevelText() const;
    void AddCo(float amount);

    // Currencies. No balance falls below 0.

    /// Whey without a reason comes from training, and reaches the history in sums.
    void AddWhey(float amount, std::string_view reason = {});
    void AddKim(int amount, std::string_view reason);
    void AddTickets(int amount, std::string_view reason);
    /// Pays every part of a reward.
    void Give(const Reward& reward, std::string_view reason);

    // Activities and daily quests

    /// Counts an activity ("rep", "flex" …) towards quests, missions, the streak and the season.
    void Track(std::string_view key, int count = 1);
    int Today(std::string_view key) const;
    int Life(std::string_view key) const;
    void MarkType(MType type);
    int TypesToday() const;

    bool QuestClaimed(const QuestDef& quest) const;
    void ClaimQuest(const QuestDef& quest);
    int ClaimableQuests() const;
    /// Everything that is waiting to be claimed, for the menu's badge.
    int ClaimableAll() const;

    // Memberships, VIP and the starter offer

    /// In ticks; 0 without a pass.
    std::int64_t PassUntil(std::string_view venueId) const;
    void SetPass(std::string_view venueId, std::int64_t until);
    bool LevelOk(const VenueDef& venue) const;
    /// Also true where none is needed: in a free venue and in the player's own.
    bool HasPass(const VenueDef& venue) const;
    bool CanEnter(const VenueDef& venue) const;
    int PassPrice(const VenueDef& venue, PassKind kind) const;
    bool BuyPass(const VenueDef& venue, PassKind kind);
    std::string PassText(const VenueDef& venue) const;
    bool TrialActive() const;

    bool IsVip() const;
    void AddVip(int days);
    std::string VipUntilText() const;
    bool VipClaimable() const;
    void ClaimVip();

    void StartStarterOffer();
    bool StarterAvailable() const;
    std::string StarterLeftText() const;

    // Careers. A figure whose name ends in H is Whey per game hour.

    /// Good until the next holding is made.
    Holding* Hold(std::string_view venueId);
    const Holding* Hold(std::string_view venueId) const;
    Holding& HoldOrNew(std::string_view venueId);
    int Pct(std::string_view venueId) const;
    /// With more than half of the shares.
    bool IsOwner(std::string_view venueId) const;
    int OwnedCount() const;
    bool Chain() const;
    bool AnyShares() const;
    std::string RoleTitle() const;
    std::string VenueName(const VenueDef& venue) const;

    bool CanInvest() const;
    static int ShareCost(const VenueDef& venue);
    static float ShareResale(const VenueDef& venue);
    bool BuyShare(const VenueDef& venue);
    bool SellShare(const VenueDef& venue);

    float Attract(const VenueDef& venue) const;
    float Members(const VenueDef& venue) const;
    float RevenueH(const VenueDef& venue) const;
    float CostH(const VenueDef& venue) const;
    float ProfitH(const VenueDef& venue) const;
    float DividendH(const VenueDef& venue) const;
    void ClaimPending();

    static int MaxLevel(UpgradeKind what);
    static int UpgradeCost(const VenueDef& venue, UpgradeKind what, int toLevel);
    int UpgradeLevel(const VenueDef& venue, UpgradeKind what) const;
    bool Upgrade(const VenueDef& venue, UpgradeKind what);

    bool CanTrain() const;
    bool BecomeTrainer();

    // The season pass

    static int SeasonIdNow();
    /// In UTC.
    DateTime SeasonEnd() const;
    int SeasonDaysLeft() const;
    int SeasonTier() const;
    void AddSeasonXp(int xp);
    bool TierClaimed(int tier, bool premium) const;
    bool CanClaimTier(int tier, bool premium) const;
    void ClaimTier(int tier, bool premium);
    int SeasonClaimable() const;

    /// Today's three.
    std::vector<const MissionDef*> Missions() const;
    bool MissionDone(const MissionDef& mission) const;
    bool MissionClaimed(const MissionDef& mission) const;
    void ClaimMission(const MissionDef& mission);
    int MissionsClaimable() const;

    // The login calendar and the training streak

    bool LoginClaimable() const;
    Reward LoginReward(int day) const;
    void ClaimLogin();
    /// 0 once a whole day was missed.
    int StreakNow() const;

    // The weekly contest

    struct Entry {
        std::string name;
        float kg = 0;
        bool me = false;
    };

    static int WeekNow();
    /// In local time.
    static DateTime WeekStart(int week);
    /// How much of that week has passed, 0..1.
    static float WeekFraction(int week);
    static int WeekDaysLeft();
    /// The standings that far into a week, best first. The rivals are the same on every device.
    std::vector<Entry> Leaderboard(int week, float fraction, float myKg) const;
    /// Counts from 1.
    static int MyRank(const std::vector<Entry>& board);
    void ClaimWeekReward();

    // Cosmetics

    bool Owns(std::string_view id) const;
    void Grant(std::string_view id, std::string_view reason);
    /// The slot's default when what was put on is no longer owned.
    std::string Equipped(Slot slot) const;
    void Equip(std::string_view id);
    /// Also puts it on.
    bool BuyCos(const CosItem& item);
    std::vector<const CosItem*> DailyShop() const;
    static std::vector<const CosItem*> EventShop();

    /// Values and prices are in diamonds.
    static int ItemValue(const CosItem& item);
    static int BundleValue(const Bundle& bundle);
    bool OwnsBundle(const Bundle& bundle) const;
    /// Less for what is already owned of it.
    int BundlePrice(const Bundle& bundle) const;
    bool BuyBundle(const Bundle& bundle);

    int OwnedCollectibles() const;
    static int TotalCollectibles();
    /// Null when all are reached.
    const Milestone* NextMilestone() const;

    // Purchases and adverts

    /// Hands out a product that was paid for.
    void Fulfil(const Product& product);
    bool FirstBuyBonus(const Product& product) const;
    bool BuyWheyPack(int whey, int kim);
    bool AdAvailable() const;
    void AdReward(AdKind kind);

    // The lucky wheel

    struct SpinResult {
        int tier = 0;
        Reward reward;
        bool dup = false;  ///< Everything of that tier was owned, so diamonds were paid.
    };

    bool FreeSpinReady() const;
    int SpinsAvailable() const;
    int PityLeft() const;
    int UltraPityLeft() const;
    /// Pays the prize at once. Nothing when there is neither a free spin nor a ticket.
    std::optional<SpinResult> Spin();

    // Play time

    /// 99 when no birth date is known.
    int Age() const;
    bool IsMinor() const;
    bool MinorLocked() const;
    int MinorMinutesLeft() const;
    /// True once for each health reminder that falls due.
    bool ConsumeHealthReminder();

private:
    static constexpr float AutoSaveSeconds = 20;

    void Load();
    void GiveTrial();
    void BuildQuests();

    void RunClock(float seconds);
    void RecoverStamina(float seconds);
    void WatchCalendar(float seconds);
    void CountPlayTime(float seconds);
    /// Brings a stored day's play time and next reminder back within the day.
    void KeepPlayTimeInDay();
    void RunLogTimer(float seconds);
    void RunSaveTimers(float seconds);

    /// Pays the price when there is Whey enough.
    bool SpendWhey(int price, std::string_view reason);
    bool SpendKim(int price, std::string_view reason);
    void FlushLog();
    void AccrueHour();
    void CheckLogin();
    void CheckStreak();
    void CheckCollection();

    float saveTimer = 0;  ///< No save is pending at 0 or below.
    float autoSave = AutoSaveSeconds;
    float dayTimer = 0;
    float hourAcc = 0;  ///< Game hours towards the next dividend.
    float logTimer = 0;
    float unloggedWhey = 0;
    FineAdder clockSteps;
    FineAdder playSteps;
    bool healthDue = false;
    bool restoring = false;
};
