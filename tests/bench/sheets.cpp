/*
 * Opens the listed sheets one after another in a single game and reports the slowest by name.
 * `EverySheet` pairs a name with the action that opens the sheet, and `MeasureSheets` times that
 * action together with one game frame and one drawing of the overlay. The fixed part of the list
 * is kept by hand, so a new sheet is measured once it is added there.
 */
#include "bench/bench.h"
#include "platform/canvas/overlay.h"
#include "platform/core/text.h"
#include "play/player/played_game.h"
#include "ui/ui.h"

namespace {

struct NamedSheet {
    std::string name;
    Action open;
};

std::vector<NamedSheet> EverySheet() {
    std::vector<NamedSheet> sheets = {
        {"menu", UI::Do(&UI::MenuSheet)},
        {"map", UI::Do(&UI::MapSheet)},
        {"drinks", UI::Do(&UI::ShopSheet)},
        {"quests", UI::Do(&UI::QuestSheet)},
        {"levels", UI::Do(&UI::LevelSheet)},
        {"contest", UI::Do(&UI::LeaderSheet)},
        {"calendar", UI::Do(&UI::LoginSheet)},
        {"reception", UI::Do(&UI::VenueSheet)},
        {"timetable", UI::Do(&UI::ScheduleSheet)},
        {"career", UI::Do(&UI::CareerSheet)},
        {"shares", UI::Do(&UI::InvestSheet)},
        {"owner", UI::Do(&UI::OwnerPick)},
        {"store", UI::Do(&UI::KimStoreSheet)},
        {"adverts", UI::Do(&UI::AdSheet)},
        {"account", UI::Do(&UI::AccountSheet)},
        {"history", UI::Do(&UI::LedgerSheet)},
        {"VIP", UI::Do(&UI::VipSheet)},
        {"season", UI::Do(&UI::SeasonSheet)},
        {"events", UI::Do(&UI::EventSheet)},
        {"wheel", UI::Do(&UI::WheelSheet, std::nullopt)},
        {"creator", UI::Do(&UI::CreatorSheet, false)},
        {"registration", UI::Do(&UI::RegisterSheet)},
        {"welcome", UI::Do(&UI::Intro)},
    };
    // Wardrobes come from `AllSlots`, so a new slot is measured without a change here.
    for (const Slot slot : AllSlots) {
        sheets.push_back({"wardrobe, " + NameOf(slot), UI::Do(&UI::WardrobeSheet, slot)});
    }
    // Relies on the tabs being consecutive numbers from `DailyTab` to `WheyTab`, both included.
    for (int tab = UI::DailyTab; tab <= UI::WheyTab; ++tab) {
        sheets.push_back({Format("shop, tab {}", tab), UI::Do(&UI::CosShopSheet, tab)});
    }
    return sheets;
}

// Each opens for the first time, with its icons still to load and its glyphs to rasterise, for a
// player who owns every cosmetic.
void MeasureSheets() {
    SaveData collector = Veteran("district");
    for (const CosItem& item : Config::Cosmetics) collector.owned.push_back(item.id);
    collector.holdings.push_back({.id = "district", .pct = 60});
    LocalGame game({.save = collector});
    game.Enter();
    // Drawn once untimed, so that the overlay's own first drawing is not charged to the first
    // sheet.
    Overlay::Draw();

    std::pair<double, std::string> slowest;
    for (const NamedSheet& sheet : EverySheet()) {
        const double start = RealMilliseconds();
        // Opening, a frame and the drawing share one timing, because work put off by one of them
        // falls to the next and the player waits for all three.
        sheet.open();
        game->RunFrame();
        Overlay::Draw();
        // Pairs compare by time first and by name on a tie. If the menu takes 9 ms and the map 12,
        // the map replaces it, and a later sheet of 10 ms changes nothing.
        slowest = std::max(slowest, {RealMilliseconds() - start, sheet.name});
    }
    Report("the slowest to open: " + slowest.second, slowest.first, "ms", 16);
}

const Topic sheets("Sheets", MeasureSheets);

}  // namespace
