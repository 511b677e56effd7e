/*
 * Decides who may enter a venue and for how long, and runs the other timed rights: the trial, VIP
 * and the starter offer. Expiry instants are kept in the save as UTC ticks and compared with the
 * present when asked, so no timer has to end them. Entry needs both a sufficient level and a pass,
 * and each half has its own exceptions. Purchases pay first and then extend the stored instant.
 */
#include "platform/core/text.h"
#include "progress/calendar.h"
#include "progress/game.h"

namespace {

constexpr int StarterOfferDays = 1;

struct PassTerms {
    int days;
    int VenueDef::*price;
    const char* word;
};

const PassTerms& TermsOf(PassKind kind) {
    // The rows follow the numeric order of PassKind.
    static constexpr PassTerms Terms[] = {
        {1, &VenueDef::dayPass, "ngày"},
        {7, &VenueDef::weekPass, "tuần"},
        {30, &VenueDef::monthPass, "tháng"},
    };
    return ClampedAt(Terms, static_cast<int>(kind));
}

auto* FindPass(auto& passes, std::string_view venueId) {
    return FindIn(passes, [&](const KT& pass) { return pass.k == venueId; });
}

bool IsFree(const VenueDef& venue) {
    // A day pass priced at 0 marks the whole venue as free, whatever its other prices.
    return venue.dayPass == 0;
}

std::string LocalText(std::int64_t ticks, std::string_view pattern) {
    return Clock::ToLocal(DateTime::FromTicks(ticks)).ToText(pattern);
}

}  // namespace

std::int64_t Game::PassUntil(std::string_view venueId) const {
    const KT* pass = FindPass(save.passes, venueId);
    return pass ? pass->t : 0;
}

void Game::SetPass(std::string_view venueId, std::int64_t until) {
    // An existing pass is overwritten, so a venue keeps a single record; an extension must be
    // worked out by the caller.
    if (KT* pass = FindPass(save.passes, venueId)) {
        pass->t = until;
    } else {
        save.passes.push_back({std::string(venueId), until});
    }
    Dirty();
}

bool Game::LevelOk(const VenueDef& venue) const {
    // The running trial waives the level for its own venue only. The pass for it is a separate
    // record, set by GiveTrial.
    return Level() + 1 >= venue.levelReq || (venue.id == Config::TrialVenue && TrialActive());
}

bool Game::HasPass(const VenueDef& venue) const {
    return IsFree(venue) || IsOwner(venue.id) || Unexpired(PassUntil(venue.id));
}

bool Game::CanEnter(const VenueDef& venue) const {
    return LevelOk(venue) && HasPass(venue);
}

int Game::PassPrice(const VenueDef& venue, PassKind kind) const {
    const int price = venue.*TermsOf(kind).price;
    // With a discount of 0.2, a price of 55 becomes 44.
    return IsVip() ? RoundToInt(price * (1 - Config::VipPassDiscount)) : price;
}

bool Game::BuyPass(const VenueDef& venue, PassKind kind) {
    const PassTerms& terms = TermsOf(kind);
    if (!SpendWhey(PassPrice(venue, kind), Format("Thẻ {} {}", terms.word, venue.name)))
        return false;

    SetPass(venue.id, Extended(PassUntil(venue.id), terms.days));
    return true;
}

std::string Game::PassText(const VenueDef& venue) const {
    if (IsFree(venue)) return "Miễn phí";
    if (IsOwner(venue.id)) return "Phòng của bạn";
    if (!HasPass(venue)) return "Chưa có thẻ";
    return "Có thẻ đến " + LocalText(PassUntil(venue.id), "HH:mm dd/MM");
}

void Game::GiveTrial() {
    // The trial is given once, and not to a registered account.
    if (save.trialGiven || save.acc.registered) return;

    save.trialGiven = true;
    save.trialUntil = DaysFromNow(Config::TrialDays);
    save.venue = Config::TrialVenue;
    // The pass ends at the same instant as the trial, so the level waiver and the entry right
    // lapse together. SetPass also schedules the save for the fields set above.
    SetPass(Config::TrialVenue, save.trialUntil);
}

bool Game::TrialActive() const {
    return Unexpired(save.trialUntil);
}

bool Game::IsVip() const {
    return Unexpired(save.vipUntil);
}

void Game::AddVip(int days) {
    save.vipUntil = Extended(save.vipUntil, days);
    Dirty();
}

std::string Game::VipUntilText() const {
    return LocalText(save.vipUntil, "dd/MM/yyyy");
}

bool Game::VipClaimable() const {
    // The claim is remembered as a day, not an instant, so the gift returns when the date changes.
    return IsVip() && save.vipClaim != TodayKey();
}

void Game::ClaimVip() {
    if (!VipClaimable()) return;

    save.vipClaim = TodayKey();
    Give({.whey = Config::VipDailyWhey, .kim = Config::VipDailyKim}, "Quà VIP hằng ngày");
}

void Game::StartStarterOffer() {
    save.starterOfferShown = true;
    save.starterOfferUntil = DaysFromNow(StarterOfferDays);
    Dirty();
}

bool Game::StarterAvailable() const {
    // An end of 0 means that the countdown has not started, and the pack is then available too.
    return !save.starterBought &&
           (save.starterOfferUntil == 0 || Unexpired(save.starterOfferUntil));
}

std::string Game::StarterLeftText() const {
    if (save.starterOfferUntil == 0) return "";

    const DateTime end = DateTime::FromTicks(save.starterOfferUntil);
    const int seconds = std::max(0, FloorToInt(end.SecondsSince(Clock::UtcNow())));
    // 5025 seconds read 01:23:45. Hours are not wrapped at 24, so a full day shows as 24:00:00.
    return Format("còn {:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
