#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The saved records. Instants are `DateTime` ticks in UTC, and days are local dates written
// "yyyy-MM-dd". A save comes from a disk or a server, so any number in it may be out of range:
// clamp it where it is used.

/// An activity counter.
struct KV {
    std::string k;
    int v = 0;

    static void Fields(auto& self, auto& field) {
        field("k", self.k);
        field("v", self.v);
    }
};

/// What is worn in one slot.
struct KS {
    std::string k;  ///< The slot's name.
    std::string s;  ///< A cosmetic's id.

    static void Fields(auto& self, auto& field) {
        field("k", self.k);
        field("s", self.s);
    }
};

/// A membership pass.
struct KT {
    std::string k;       ///< A venue's id.
    std::int64_t t = 0;  ///< When it expires.

    static void Fields(auto& self, auto& field) {
        field("k", self.k);
        field("t", self.t);
    }
};

/// The player's stake in one venue, and how they run it.
struct Holding {
    std::string id;  ///< The venue's.
    int pct = 0;
    int priceLv = 2;
    int mach = 0;  ///< Upgrade levels: machines, decor, trainers.
    int decor = 0;
    int pt = 0;
    bool allowPay = true;  ///< House rules: how a machine may be contested.
    bool allowRps = true;
    bool allowArm = true;
    bool strictPT = false;
    std::string customName;
    float lastProfit = 0;  ///< Of the last game hour.

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("pct", self.pct);
        field("priceLv", self.priceLv);
        field("mach", self.mach);
        field("decor", self.decor);
        field("pt", self.pt);
        field("allowPay", self.allowPay);
        field("allowRps", self.allowRps);
        field("allowArm", self.allowArm);
        field("strictPT", self.strictPT);
        field("customName", self.customName);
        field("lastProfit", self.lastProfit);
    }
};

struct Account {
    bool registered = false;
    bool verified = false;
    bool parentOk = false;
    std::string phone;
    std::string parentPhone;
    std::string token;  ///< A secret: never stored with the save, logged or shown.
    int by = 0;         ///< Birth year, month and day; 0 when not given.
    int bm = 0;
    int bd = 0;

    static void Fields(auto& self, auto& field) {
        field("registered", self.registered);
        field("verified", self.verified);
        field("parentOk", self.parentOk);
        field("phone", self.phone);
        field("parentPhone", self.parentPhone);
        field("token", self.token);
        field("by", self.by);
        field("bm", self.bm);
        field("bd", self.bd);
    }
};

/// The choices of the character creator, as indices into the catalog's tables.
struct Appearance {
    bool created = false;
    int skin = 1;
    int hairStyle = 0;
    int hairColor = 1;
    int eyeColor = 0;
    int eyeStyle = 1;
    int tattoo = 0;
    int gender = 0;  ///< 0 male, 1 female.

    bool operator==(const Appearance&) const = default;

    static void Fields(auto& self, auto& field) {
        field("created", self.created);
        field("skin", self.skin);
        field("hairStyle", self.hairStyle);
        field("hairColor", self.hairColor);
        field("eyeColor", self.eyeColor);
        field("eyeStyle", self.eyeStyle);
        field("tattoo", self.tattoo);
        field("gender", self.gender);
    }
};

/// Everything about the player that outlasts a run.
struct SaveData {
    static constexpr int NoWeek = -999;

    std::string name = "Bạn";
    float whey = 30;
    float co = 0;    ///< Muscle points, from which the level follows.
    float kg = 0;    ///< Lifted today.
    int polite = 0;  ///< Machines yielded to others.
    int kim = 0;     ///< Diamonds.
    std::string venue = "park";

    std::vector<KT> passes;
    std::vector<Holding> holdings;
    float pending = 0;  ///< Dividends not yet claimed, in Whey.
    bool trainer = false;

    std::vector<std::string> owned;  ///< Without default and VIP items.
    std::vector<KS> equip;
    std::int64_t vipUntil = 0;
    std::string vipClaim;  ///< The day of the last VIP gift.

    int seasonId = -1;  ///< The season that the next four belong to.
    int seasonXp = 0;
    bool seasonPremium = false;
    std::vector<int> claimedFree;
    std::vector<int> claimedPrem;

    std::string day;  ///< The day that the daily fields belong to.
    std::vector<KV> today;
    std::vector<KV> life;
    std::vector<std::string> dayClaimed;  ///< What was already paid today.
    float playSec = 0;                    ///< Played today, while registered.
    float healthNext = 0;                 ///< The `playSec` of the next health reminder.
    int adCount = 0;

    Account acc;
    Appearance look;
    bool starterBought = false;

    int loginStreak = 0;  ///< The day of the login calendar, 1 to 7.
    std::string loginLast;
    std::string loginClaimed;
    int trainStreak = 0;
    std::string trainLast;

    int weekId = NoWeek;  ///< The contest week that `weekKg` belongs to.
    float weekKg = 0;
    int lastWeekRank = 0;
    bool weekRewardPending = false;
    std::string title;

    int spinTickets = 0;
    int spinPity = 0;  ///< Spins since the last prize of tier 2 or better.
    int spinCount = 0;
    int spinUltra = 0;  ///< Spins since the last prize of tier 4.
    std::string spinFreeDay;

    std::vector<int> grantsDone;         ///< The server's grants already fulfilled, oldest first.
    std::vector<std::string> firstBuys;  ///< Diamond packs bought at least once.
    std::vector<int> collectDone;        ///< Collection milestones already paid.
    bool menuTips = false;
    bool trialGiven = false;
    std::int64_t trialUntil = 0;
    bool starterOfferShown = false;
    std::int64_t starterOfferUntil = 0;  ///< 0 until the offer starts.

    /// The record as JSON, with the account token blanked: the form in which it leaves memory.
    std::string Document() const;

    static void Fields(auto& self, auto& field) {
        field("name", self.name);
        field("whey", self.whey);
        field("co", self.co);
        field("kg", self.kg);
        field("polite", self.polite);
        field("kim", self.kim);
        field("venue", self.venue);
        field("passes", self.passes);
        field("holdings", self.holdings);
        field("pending", self.pending);
        field("trainer", self.trainer);
        field("owned", self.owned);
        field("equip", self.equip);
        field("vipUntil", self.vipUntil);
        field("vipClaim", self.vipClaim);
        field("seasonId", self.seasonId);
        field("seasonXp", self.seasonXp);
        field("seasonPremium", self.seasonPremium);
        field("claimedFree", self.claimedFree);
        field("claimedPrem", self.claimedPrem);
        field("day", self.day);
        field("today", self.today);
        field("life", self.life);
        field("dayClaimed", self.dayClaimed);
        field("playSec", self.playSec);
        field("healthNext", self.healthNext);
        field("adCount", self.adCount);
        field("acc", self.acc);
        field("look", self.look);
        field("starterBought", self.starterBought);
        field("loginStreak", self.loginStreak);
        field("loginLast", self.loginLast);
        field("loginClaimed", self.loginClaimed);
        field("trainStreak", self.trainStreak);
        field("trainLast", self.trainLast);
        field("weekId", self.weekId);
        field("weekKg", self.weekKg);
        field("lastWeekRank", self.lastWeekRank);
        field("weekRewardPending", self.weekRewardPending);
        field("title", self.title);
        field("spinTickets", self.spinTickets);
        field("spinPity", self.spinPity);
        field("spinCount", self.spinCount);
        field("spinUltra", self.spinUltra);
        field("spinFreeDay", self.spinFreeDay);
        field("grantsDone", self.grantsDone);
        field("firstBuys", self.firstBuys);
        field("collectDone", self.collectDone);
        field("menuTips", self.menuTips);
        field("trialGiven", self.trialGiven);
        field("trialUntil", self.trialUntil);
        field("starterOfferShown", self.starterOfferShown);
        field("starterOfferUntil", self.starterOfferUntil);
    }
};
