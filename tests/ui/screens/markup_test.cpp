/*
 * Feeds a markup tag through live content and typed names, then opens screen after screen to see
 * that it is shown as plain text. Escaping swaps the angle brackets for ‹ and ›, so the test looks
 * for the raw form, which must be absent, and for the swapped form, which must be present.
 */
#include "catalog/live_content.h"
#include "platform/core/text.h"
#include "ui/screens/screen_fixture.h"

namespace {

/// No text of the game's own has this tag.
constexpr char Hostile[] = "<i>x";

/// Renames every cosmetic, adds an event that is on all year with an item, and adds a bundle.
LiveData HostileContent() {
    LiveData document{.news = Hostile, .contestName = Hostile};
    for (const CosItem& item : Config::Cosmetics) {
        // Ids, slots, sources and prices stay as they were, so the screens treat the items as
        // before and just the texts differ.
        document.items.push_back({.id = item.id,
                                  .name = Hostile,
                                  .slot = std::string(NameOf(item.slot)),
                                  .src = std::string(NameOf(item.src)),
                                  .ev = Hostile,
                                  .whey = item.whey,
                                  .kim = item.kim});
    }
    // Dates are month times 100 plus day: 101 to 1231 spans the year, while 601 to 602 is two days
    // in June, for an event that is not running.
    document.events = {{Hostile, Hostile, 101, 1231}, {"later", Hostile, 601, 602}};
    document.bundles = {{"set", Hostile, Hostile, Config::Texts{"shoes_gold"}, 5}};
    return document;
}

using Markup = ScreenTest;

TEST_F(Markup, NeitherLiveContentNorATypedNameOpensATag) {
    LiveContent::Apply(HostileContent());
    Save().name = Hostile;
    // A share of 60 in the current gym, with a typed name, gives the gym screens a hostile name to
    // show.
    Holding& gym = Game::I->HoldOrNew(World::I->venue->id);
    gym.pct = 60;
    gym.customName = Hostile;

    const std::pair<const char*, Action> screens[] = {
        {"wardrobe", UI::Do(&UI::WardrobeSheet, Slot::Shirt)},
        {"daily shop", UI::Do(&UI::CosShopSheet, UI::DailyTab)},
        {"bundles", UI::Do(&UI::CosShopSheet, UI::BundleTab)},
        {"event shop", UI::Do(&UI::CosShopSheet, UI::EventTab)},
        {"events", UI::Do(&UI::EventSheet)},
        {"wheel", UI::Do(&UI::WheelSheet, Game::SpinResult{.reward = {.item = "shoes_neon"}})},
        {"calendar", UI::Do(&UI::LoginSheet)},
        {"season", UI::Do(&UI::SeasonSheet)},
        {"contest", UI::Do(&UI::LeaderSheet)},
        {"map", UI::Do(&UI::MapSheet)},
        {"reception", UI::Do(&UI::VenueSheet)},
        {"shares", UI::Do(&UI::InvestSheet)},
        {"owner", UI::Do(&UI::OwnerPick)},
        {"account", UI::Do(&UI::AccountSheet)},
        {"welcome", UI::Do(&UI::Intro)},
    };
    Game::I->Grant("shoes_neon", "");
    for (const auto& [name, open] : screens) {
        open();
        game.Wait(0.3);
        int escaped = 0;
        // The search starts at the parent of the scroll area, so labels beside it, outside the
        // scrolled content, are checked too.
        for (const Label* label : SheetScroll().Parent()->object->AllInChildren<Label>()) {
            // What an input field shows is not read as markup.
            if (label->object->GetInParents<InputField>()) continue;

            EXPECT_FALSE(Contains(label->Text(), Hostile)) << name << ": " << label->Text();
            escaped += Contains(label->Text(), "‹i›x");
        }
        // Without this, a screen that opened empty or left the names out would pass.
        EXPECT_GT(escaped, 0) << name;
    }
}

}  // namespace
