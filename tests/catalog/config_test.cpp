/*
 * Holds the catalogue to fixed expectations: ids, names, prices, rarities, rewards and event
 * dates, and whether references between its tables lead somewhere. Most tests walk a table of
 * cases chosen at the edges of a rule, so a changed limit shows up in the case on one side of it.
 * They read the shared tables of `Config`. The event test also adds an event of its own there, and
 * nothing here takes it out again.
 */
#include "catalog/config.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/core/text.h"

namespace {

// A save lists owned cosmetics by id, so an id that changed or vanished would no longer match what
// a player owns. The list is therefore written out here and not derived from the catalogue.
TEST(Catalog, TheColourVariantsAreThoseThatSavesKnow) {
    // Each row is a base id and the suffixes of its variants, parted by spaces: `shirt_black` with
    // `vang` makes `shirt_black_vang`.
    const std::pair<std::string, const char*> Known[] = {
        {"shirt_black", "vang ngoc kem"},
        {"shirt_navy", "den vang ngoc"},
        {"shirt_white", "kem hong xanhduong"},
        {"shirt_pink", "hong xam xanhduong"},
        {"shirt_neon", "navy dobordeaux do"},
        {"shirt_lime", "cam dobordeaux do"},
        {"shirt_army", "tim bacha trang"},
        {"shirt_purple", "xanhla nau"},
        {"shirt_hoodie_black", "do tim bacha"},
        {"shirt_hoodie_pink", "navy cam dobordeaux"},
        {"shirt_windbreaker", "ngoc kem hong"},
        {"shirt_leather", "xam xanhduong navy"},
        {"pants_grey", "navy cam dobordeaux"},
        {"pants_red", "dobordeaux tim bacha"},
        {"pants_short_black", "cam trang xanhla"},
        {"pants_short_blue", "nau vang ngoc"},
        {"pants_white", "vang ngoc kem"},
        {"pants_army", "xanhla nau den"},
        {"pants_purple", "hong xanhduong do"},
        {"shoes_orange", "xanhla nau vang"},
        {"shoes_lime", "dobordeaux tim bacha"},
        {"shoes_red", "xam navy ngoc"},
        {"shoes_black", "kem"},
        {"head_band_red", "ngoc kem hong"},
        {"head_cap_black", "hong xam xanhduong"},
        {"head_cap_white", "navy cam dobordeaux"},
        {"head_snap_red", "ngoc kem do"},
        {"head_band_white", "dobordeaux tim bacha"},
        {"head_beanie_grey", "hong xanhduong navy"},
        {"head_beanie_orange", "dobordeaux do tim"},
        {"ears_white", "dobordeaux do tim"},
        {"ears_black", "xanhduong navy bacha"},
        {"ears_pink", "xanhla nau vang"},
        {"hands_black", "navy cam dobordeaux"},
        {"hands_gold", "bacha xanhla nau"},
        {"hands_red", "ngoc kem hong"},
        {"glasses_black", "xam xanhduong navy"},
        {"glasses_sport", "xanhduong navy dobordeaux"},
    };
    std::vector<std::string> expected, made;
    for (const auto& [base, suffixes] : Known) {
        for (const std::string& suffix : Split(suffixes, ' '))
            expected.push_back(base + "_" + suffix);
    }
    for (const CosItem& item : Config::Cosmetics) {
        // A base id is what marks an item as a variant.
        if (!item.baseId.empty()) made.push_back(item.id);
    }

    // Compares order as well as content, so the rows and their suffixes must follow the
    // catalogue's order.
    EXPECT_EQ(made, expected);
    // 38 bases with three variants each would make 114, but `shirt_purple` has two and
    // `shoes_black` one.
    EXPECT_EQ(made.size(), 111);
    // The 111 variants and 103 other items. Adding any item means changing this number.
    EXPECT_EQ(Config::Cosmetics.size(), 214);
}

TEST(Catalog, AVariantIsNamedAndPricedAfterItsBase) {
    // Two cases for each currency.
    const std::array<const char*, 3> Cases[] = {
        {"shirt_black_vang", "Áo ba lỗ vàng", "80 Whey"},
        {"pants_grey_navy", "Quần jogger xanh navy", "60 Whey"},
        {"shirt_pink_hong", "Áo ba lỗ hồng", "49 Kim cương"},
        {"shoes_lime_tim", "Giày tím", "39 Kim cương"},
    };
    for (const auto& [id, name, price] : Cases) {
        EXPECT_EQ(Config::Cos(id)->name, name);
        EXPECT_EQ(Config::Cos(id)->PriceText(), price) << id;
    }
}

TEST(Catalog, EveryIdIsUniqueAndEveryReferenceLeadsSomewhere) {
    std::set<std::string> ids;
    for (const CosItem& item : Config::Cosmetics) {
        // `insert` reports false for an id that is already there, which catches duplicates while
        // the set is filled for the checks below.
        EXPECT_TRUE(ids.insert(item.id).second) << item.id;
        // Works both ways: an event's item must name a known event, and an item from any other
        // source must not.
        EXPECT_EQ(item.src == Src::Event, Config::EventOf(item.ev) != nullptr) << item.id;
    }

    // A copy, to which both rewards of every tier are added. Tiers count from one.
    std::vector<Reward> rewards = Config::LoginRewards;
    for (int tier = 1; tier <= Config::SeasonTiers; ++tier) {
        rewards.insert(rewards.end(), {Config::FreeReward(tier), Config::PremReward(tier)});
    }
    for (const Reward& reward : rewards) {
        // A reward may have no item at all, but one that it names must exist.
        EXPECT_TRUE(reward.item.empty() || ids.contains(reward.item)) << reward.item;
    }
    for (const Bundle& bundle : Config::Bundles)
        EXPECT_THAT(bundle.items, testing::IsSubsetOf(ids));
    // Checks that each slot has a default in the catalogue and that it belongs to that slot.
    for (const Slot slot : AllSlots) EXPECT_EQ(Config::Cos(Config::DefaultOf(slot))->slot, slot);
}

TEST(Catalog, RarityGoesBySourceAndPriceUnlessFixed) {
    // The cases sit on both sides of each limit: 99 and 100 Whey, 128 and 129, then 298 and 299
    // Kim. An event's item at 299 stays at 2 where the shop's reaches 3, a VIP item needs no price
    // to reach 3, and a fixed rarity overrides its source.
    const std::pair<CosItem, int> Cases[] = {
        {{.whey = 99, .src = Src::Shop}, 0},  {{.whey = 100, .src = Src::Shop}, 1},
        {{.kim = 128, .src = Src::Shop}, 1},  {{.kim = 129, .src = Src::Wheel}, 2},
        {{.kim = 298, .src = Src::Shop}, 2},  {{.kim = 299, .src = Src::Shop}, 3},
        {{.kim = 299, .src = Src::Event}, 2}, {{.src = Src::Vip}, 3},
        {{.src = Src::Vip, .rar = 0}, 0},
    };
    for (const auto& [item, rarity] : Cases) EXPECT_EQ(item.Rarity(), rarity) << item.PriceText();

    EXPECT_EQ(Config::Cos("shirt_bodybytavo")->RarityTag(),
              "<color=#ff2e63><b>Cực hiếm</b></color>");
    // An id that is not in the catalogue adds nothing and does not fail.
    EXPECT_EQ(Config::AuraOf(Config::Texts{"shirt_newbie", "nothing"}), 0);
    EXPECT_EQ(Config::AuraOf(Config::Texts{"shirt_bodybytavo", "shirt_tet"}), 4);
}

TEST(Catalog, LookupsOutsideATableFallBack) {
    EXPECT_EQ(Config::VenueDefOf("moon").id, "park");
    // One index below the forms and one beyond them: both still give a name.
    EXPECT_EQ(Config::FormName(-1, false), "Gầy nhom");
    EXPECT_EQ(Config::FormName(9, true), "Thần thái");
    EXPECT_EQ(Config::BuffLabel("water"), "water");
    // The number shown is the index plus one. A negative index must find a theme too, where a bare
    // `%` in C++ could leave a negative remainder.
    EXPECT_EQ(Config::SeasonName(7), "Mùa 8 · Giáng sinh");
    EXPECT_EQ(Config::SeasonName(-1), "Mùa 0 · Mùa mưa");
    EXPECT_EQ(Config::XpFor("Rep"), 0);
    // Values outside the kinds get the name and start of Yoga.
    for (const int kind : {-1, 3}) {
        EXPECT_EQ(Config::ClassName(static_cast<ClassKind>(kind)), "Yoga") << kind;
        EXPECT_EQ(Config::ClassStart(static_cast<ClassKind>(kind)), 40) << kind;
    }
    // An unknown item is shown by its id.
    EXPECT_EQ(Reward{.item = "nothing"}.Text(), "nothing");
    // Empty, too short, without the `#`, and with a digit that is not hexadecimal: each gives the
    // clear colour.
    for (const char* text : {"", "#fff", "ff7a1a", "#ff7a1g"})
        EXPECT_EQ(Config::Hex(text), Color::Clear);
}

TEST(Catalog, RewardsFollowTheirTiersRanksAndMilestones) {
    // Neighbouring tiers and ranks are paired to show where a reward changes: premium tiers 3 and
    // 4, free tiers 4 and 5, ranks 10 and 11.
    const std::pair<Reward, const char*> Cases[] = {
        {Config::PremReward(3), "+10 Kim cương"},
        {Config::PremReward(4), "+41 Whey"},
        {Config::PremReward(30), "Lửa"},
        {Config::FreeReward(4), "+18 Whey"},
        {Config::FreeReward(5), "Băng đô xanh"},
        {*Config::StreakReward(7), "+10 Kim cương"},
        {Config::LoginRewards[6], "Áo thun Chăm chỉ"},
        {Config::WeekReward(3).reward, "+25 Kim cương"},
        {Config::WeekReward(10).reward, "+150 Whey"},
        {Config::WeekReward(11).reward, "+30 Whey"},
    };
    for (const auto& [reward, text] : Cases) EXPECT_EQ(reward.Text(), text);

    // Day 8 is no milestone, so the result is empty, while day 7 has the reward read above.
    EXPECT_FALSE(Config::StreakReward(8));
    EXPECT_EQ(Config::WeekReward(1).title, "Vua đẩy tạ");
    EXPECT_EQ(Config::WeekReward(4).title, "Top 10 Ironvale");
    // Rank 11 still earns a reward but no title.
    EXPECT_EQ(Config::WeekReward(11).title, "");
    for (const char* key : {"share", "swim"}) EXPECT_EQ(Config::XpFor(key), 0) << key;
    EXPECT_EQ(Config::XpFor("mission"), 60);
}

TEST(Catalog, TheBodyChangesFormEveryThreeLevels) {
    // Integer division: levels 0 to 2 are form 0, levels 3 to 5 form 1.
    for (int level = 0; level <= Config::LastLevel; ++level)
        EXPECT_EQ(Config::FormOf(level), level / 3);
}

TEST(Catalog, AnEventIncludesBothEndsAndMaySpanNewYear) {
    // Dates are month * 100 + day, so 1220 is 20 December and 105 is 5 January. A start greater
    // than the end is what makes the event run over New Year.
    Config::Events.Put({.id = "winter", .startMd = 1220, .endMd = 105});
    // Each event is tried on the days just outside its ends and on days within, and an unknown
    // event is not active.
    const std::tuple<const char*, const char*, bool> Cases[] = {
        {"halloween", "2026-10-19", false}, {"halloween", "2026-10-20", true},
        {"halloween", "2026-11-10", true},  {"halloween", "2026-11-11", false},
        {"winter", "2026-12-19", false},    {"winter", "2026-12-31", true},
        {"winter", "2027-01-05", true},     {"winter", "2027-01-06", false},
        {"nothing", "2027-01-05", false},
    };
    for (const auto& [event, date, active] : Cases) {
        EXPECT_EQ(Config::EventActive(event, *DateTime::Parse(date)), active) << event << date;
    }
    EXPECT_EQ(Config::EventDates(*Config::EventOf("winter")), "20/12 – 5/1");
    // The event was added without a name, so its id stands in.
    EXPECT_EQ(Config::EventName("winter"), "winter");
}

}  // namespace
