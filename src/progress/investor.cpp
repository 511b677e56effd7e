/*
 * Lets the player buy and sell venue shares in ten-percent steps, run the venues held by majority
 * and earn hourly dividends. The shared state is the list of holdings in the save, looked up by
 * venue id; a venue without a holding counts as 0% held, with no upgrades and neutral appeal.
 * AccrueHour takes a venue's revenue less its cost, scales it to the player's share and adds it to
 * a pending sum, which ClaimPending pays out later. Upgrades and the price level feed back into
 * that revenue. Becoming a trainer is a separate, one-time purchase.
 */
#include "platform/core/text.h"
#include "progress/game.h"

namespace {

constexpr int ShareStep = 10;
constexpr int AllShares = 100;
constexpr float ResaleRate = 0.9f;

// Appeal is a sum on a base of 1: the first three count once per upgrade level, the last once if
// the house rule is on.
constexpr float MachinesAppeal = 0.15f;
constexpr float DecorAppeal = 0.1f;
constexpr float TrainersAppeal = 0.08f;
constexpr float StrictTrainerAppeal = 0.05f;
/// The game hours over which a member's fee comes in.
constexpr float HoursPerFee = 20;
constexpr float DecorUpkeep = 0.1f;
constexpr float ChainBonus = 1.1f;

struct UpgradeTerms {
    // A member pointer lets UpgradeLevel and Upgrade reach the right field of a holding without a
    // switch.
    int Holding::*level;
    int maxLevel;
    float costFactor;  ///< Of the venue's value, for each level.
    const char* word;
};

const UpgradeTerms& TermsOf(UpgradeKind what) {
    // The rows are picked by the numeric value of UpgradeKind, so they must keep that enum's
    // order.
    static constexpr UpgradeTerms Terms[] = {
        {&Holding::mach, 3, 0.1f, "máy móc"},
        {&Holding::decor, 3, 0.08f, "trang trí"},
        {&Holding::pt, 2, 0.05f, "PT"},
    };
    return ClampedAt(Terms, static_cast<int>(what));
}

bool IsMajority(const Holding& holding) {
    // Exactly half is not a majority: in steps of ten, ownership begins at 60%.
    return holding.pct > AllShares / 2;
}

}  // namespace

const Holding* Game::Hold(std::string_view venueId) const {
    return FindIn(save.holdings, [&](const Holding& holding) { return holding.id == venueId; });
}

Holding* Game::Hold(std::string_view venueId) {
    return const_cast<Holding*>(std::as_const(*this).Hold(venueId));
}

Holding& Game::HoldOrNew(std::string_view venueId) {
    Holding* holding = Hold(venueId);
    // Adding a holding may move the others in memory, so pointers and references taken earlier
    // must not be used afterwards.
    return holding ? *holding : save.holdings.emplace_back(Holding{.id = std::string(venueId)});
}

int Game::Pct(std::string_view venueId) const {
    const Holding* holding = Hold(venueId);
    return holding ? std::clamp(holding->pct, 0, AllShares) : 0;
}

bool Game::IsOwner(std::string_view venueId) const {
    const Holding* holding = Hold(venueId);
    return holding && IsMajority(*holding);
}

int Game::OwnedCount() const {
    return CountIn(save.holdings, IsMajority);
}

bool Game::Chain() const {
    return OwnedCount() > 1;
}

bool Game::AnyShares() const {
    return std::ranges::any_of(save.holdings, [](const Holding& held) { return held.pct > 0; });
}

std::string Game::RoleTitle() const {
    if (Chain()) return "Chủ chuỗi";
    if (OwnedCount() == 1) return "Chủ phòng";
    if (AnyShares()) return "Cổ đông";
    return save.trainer ? "Huấn luyện viên" : "Hội viên";
}

std::string Game::VenueName(const VenueDef& venue) const {
    const bool renamed = IsOwner(venue.id) && !Hold(venue.id)->customName.empty();
    return renamed ? Hold(venue.id)->customName : venue.name;
}

bool Game::CanInvest() const {
    // Level() counts from 0 while the configured level counts from 1.
    return Level() + 1 >= Config::InvestLevel;
}

int Game::ShareCost(const VenueDef& venue) {
    // The whole is ten steps, so a venue worth 5000 costs 500 a step, and ShareResale returns 450
    // of it.
    return venue.value / (AllShares / ShareStep);
}

float Game::ShareResale(const VenueDef& venue) {
    return ShareCost(venue) * ResaleRate;
}

bool Game::BuyShare(const VenueDef& venue) {
    const int held = Pct(venue.id);
    if (!venue.ownable || !CanInvest() || held == AllShares) return false;
    // Payment is the last condition, so a refused purchase adds no holding.
    if (!SpendWhey(ShareCost(venue), "Mua 10% cổ phần " + venue.name)) return false;

    HoldOrNew(venue.id).pct = held + ShareStep;
    return true;
}

bool Game::SellShare(const VenueDef& venue) {
    const int held = Pct(venue.id);
    if (held < ShareStep) return false;

    // A held step implies that the holding exists. It stays in the list even at 0%, so its
    // upgrades and name survive until shares are bought again.
    Hold(venue.id)->pct = held - ShareStep;
    AddWhey(ShareResale(venue), "Bán 10% cổ phần " + venue.name);
    return true;
}

float Game::Attract(const VenueDef& venue) const {
    const Holding* holding = Hold(venue.id);
    if (!holding) return 1;

    // With machines at 2, decor at 1 and no trainers, this is 1 + 0.3 + 0.1 = 1.4, before the
    // price level scales it.
    const float appeal = 1 + MachinesAppeal * UpgradeLevel(venue, UpgradeKind::Machines) +
                         DecorAppeal * UpgradeLevel(venue, UpgradeKind::Decor) +
                         TrainersAppeal * UpgradeLevel(venue, UpgradeKind::Trainers) +
                         (holding->strictPT ? StrictTrainerAppeal : 0);
    return appeal * ClampedAt(Config::PriceDemand, holding->priceLv);
}

float Game::Members(const VenueDef& venue) const {
    return Attract(venue) * venue.baseMembers;
}

float Game::RevenueH(const VenueDef& venue) const {
    const Holding* holding = Hold(venue.id);
    const float markup = holding ? ClampedAt(Config::PriceMul, holding->priceLv) : 1;
    // A fee is spread over 20 hours: 40 members at a price of 10 with no markup bring in 20 an
    // hour.
    return Members(venue) * venue.basePrice * markup / HoursPerFee;
}

float Game::CostH(const VenueDef& venue) const {
    return venue.upkeep + venue.upkeep * UpgradeLevel(venue, UpgradeKind::Decor) * DecorUpkeep +
           venue.ptCost * UpgradeLevel(venue, UpgradeKind::Trainers);
}

float Game::ProfitH(const VenueDef& venue) const {
    return RevenueH(venue) - CostH(venue);
}

float Game::DividendH(const VenueDef& venue) const {
    // A 30% stake in a profit of 50 gives 15, or 16.5 for a chain. The bonus applies to all venues
    // with shares, not just those held by majority.
    return ProfitH(venue) * Pct(venue.id) / AllShares * (Chain() ? ChainBonus : 1);
}

void Game::AccrueHour() {
    for (Holding& holding : save.holdings) {
        if (holding.pct <= 0) continue;

        const VenueDef& venue = Config::VenueDefOf(holding.id);
        // This is the profit of the whole venue; the player's part goes into the pending sum.
        holding.lastProfit = ProfitH(venue);
        save.pending += DividendH(venue);
    }
}

void Game::ClaimPending() {
    // Less than 1 Whey stays pending. Otherwise the whole sum is paid, fraction included, and the
    // exchange empties it in the same step.
    if (save.pending >= 1) AddWhey(std::exchange(save.pending, 0), "Chia lời cổ phần");
}

int Game::MaxLevel(UpgradeKind what) {
    return TermsOf(what).maxLevel;
}

int Game::UpgradeCost(const VenueDef& venue, UpgradeKind what, int toLevel) {
    // The price grows with the target level: at a factor of 0.1 and a value of 5000, level 1 costs
    // 500 and level 2 costs 1000.
    return RoundToInt(TermsOf(what).costFactor * venue.value * toLevel);
}

int Game::UpgradeLevel(const VenueDef& venue, UpgradeKind what) const {
    const Holding* holding = Hold(venue.id);
    // A saved level may be out of range, so it is clamped before it reaches appeal, cost or the
    // next upgrade.
    return holding ? std::clamp(holding->*TermsOf(what).level, 0, MaxLevel(what)) : 0;
}

bool Game::Upgrade(const VenueDef& venue, UpgradeKind what) {
    const UpgradeTerms& terms = TermsOf(what);
    const int next = UpgradeLevel(venue, what) + 1;
    // Ownership also guarantees that the holding written to below exists.
    if (!IsOwner(venue.id) || next > terms.maxLevel) return false;

    const std::string reason = Format("Nâng cấp {} {}", terms.word, venue.name);
    if (!SpendWhey(UpgradeCost(venue, what, next), reason)) return false;

    Hold(venue.id)->*terms.level = next;
    return true;
}

bool Game::CanTrain() const {
    return !save.trainer && Level() + 1 >= Config::TrainerLevel &&
           Life("class") >= Config::TrainerClasses;
}

bool Game::BecomeTrainer() {
    if (!CanTrain()) return false;
    if (!SpendWhey(Config::TrainerCost, "Thi chứng chỉ huấn luyện viên")) return false;

    save.trainer = true;
    return true;
}
