/*
 * Drives a game by weighted chance: a step picks a move from a table, carries it out, lets some
 * frames pass and checks the game. Play repeats steps until the time is up, while TourScreens
 * opens the sheets of a list and presses buttons on each. Both go through Make, which records a
 * move before running it, so that a fault is thrown again with the moves that led to it. The look
 * around after a move leaves behind the sheet's title and the last frame in which the player was
 * free, and the next steps build on both.
 */
#include "play/player/random/random_player.h"

#include "catalog/live_content.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"
#include "play/player/random/checks.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr int MovesRemembered = 25;
constexpr int PressesOnATour = 3;

/// After that many frames on sheets it looks for the way out, and after that many there is none.
constexpr int BoredAfter = 10 * Player::FramesPerSecond;
// Counted in frames and not in seconds, since the length of a frame changes from one Pass to the
// next.
constexpr int TrappedAfter = 120 * Player::FramesPerSecond;

/// It plays on quick and slow devices alike, up to one whose frames are cut short.
constexpr float FrameLengths[] = {1 / 60.0f, 1 / 30.0f, 1 / 30.0f, 1 / 15.0f, 0.1f, 0.5f};

// Gives one text for a sheet whoever or whatever it is about, so that `seen` and the counts of
// presses do not grow with each name and number.
std::string WithoutNames(std::string title) {
    if (title.empty()) return title;

    std::vector<std::string> names;
    for (const Agent* a : Scene::All<Agent>()) names.push_back(a->displayName);
    for (const Machine* m : World::I->allMachines) names.push_back(m->displayName);
    for (const Venue* v : World::I->venues) names.push_back(World::VenueName(*v));
    names.push_back(Game::I->save.name);
    // Longest first, as a short name may be part of a longer one: with "An" replaced first, "An
    // Bình" would no longer be found and "Bình" would stay.
    std::ranges::stable_sort(names, std::greater{}, &std::string::size);
    for (const std::string& name : names) {
        // A name of one character would be replaced inside ordinary words as well.
        if (CharCount(name) > 1) title = Replace(title, name, "…");
    }
    std::erase_if(title, [](char c) { return (c >= '0' && c <= '9') || c == '\n'; });
    return title;
}

/// The minors' lock, and an update that cannot be put off.
bool MeantToStay() {
    return Game::I->MinorLocked() || LiveContent::Current.forceUpdate;
}

// Nothing opens until an action is called. The gyms, and which of them the player owns, are those
// of the moment when the list is made.
std::vector<Action> EveryScreen() {
    std::vector<Action> screens;
    for (const auto plain :
         {&UI::Intro,         &UI::MenuSheet,   &UI::ShopSheet,         &UI::QuestSheet,
          &UI::LevelSheet,    &UI::LeaderSheet, &UI::LoginSheet,        &UI::MapSheet,
          &UI::VenueSheet,    &UI::CareerSheet, &UI::ScheduleSheet,     &UI::OwnerPick,
          &UI::InvestSheet,   &UI::AdSheet,     &UI::StarterOfferSheet, &UI::AccountSheet,
          &UI::KimStoreSheet, &UI::LedgerSheet, &UI::VipSheet,          &UI::SeasonSheet,
          &UI::EventSheet}) {
        screens.push_back(UI::Do(plain));
    }
    for (const Slot slot : AllSlots) screens.push_back(UI::Do(&UI::WardrobeSheet, slot));
    for (int tab = UI::DailyTab; tab <= UI::WheyTab; ++tab) {
        screens.push_back(UI::Do(&UI::CosShopSheet, tab));
    }
    for (const Ref<Venue>& v : World::I->venues) {
        screens.push_back([v] { UI::I->GoSheet(*v); });
        screens.push_back([v] { UI::I->PassSheet(*v); });
        if (Game::I->IsOwner(v->id)) screens.push_back([v] { UI::I->OwnerSheet(v->Def()); });
    }
    screens.push_back(UI::Do(&UI::CreatorSheet, false));
    screens.push_back(UI::Do(&UI::WheelSheet, std::nullopt));
    screens.push_back([] { UI::I->UpdateSheet(LiveContent::Current); });
    return screens;
}

}  // namespace

// Weights count against the sum of their column: "press" has 100 of 527 in the open and 600 of 808
// on a sheet. A 0 keeps a move that needs the world from being picked while a sheet covers it.
const RandomPlayer::Move RandomPlayer::Moves[] = {
    // name, move, weight in the open, weight on a sheet
    {"press", &RandomPlayer::PressButton, 100, 600},
    {"mash", &RandomPlayer::MashButtons, 25, 25},
    {"fill", &RandomPlayer::FillForm, 5, 30},
    {"type", &RandomPlayer::TypeAnything, 15, 30},
    {"tap", &RandomPlayer::TapAnywhere, 50, 20},
    {"drag", &RandomPlayer::Drag, 30, 25},
    {"two fingers", &RandomPlayer::UseTwoFingers, 8, 8},
    {"wheel", &RandomPlayer::TurnWheel, 8, 8},
    {"key", &RandomPlayer::HoldKey, 20, 15},
    {"walk", &RandomPlayer::Walk, 20, 0},
    {"machine", &RandomPlayer::VisitMachine, 60, 0},
    {"person", &RandomPlayer::VisitPerson, 35, 0},
    {"spot", &RandomPlayer::VisitSpot, 20, 0},
    {"class", &RandomPlayer::VisitClass, 8, 0},
    {"contest", &RandomPlayer::Contest, 60, 0},
    {"pay", &RandomPlayer::PayOrder, 3, 10},
    {"travel", &RandomPlayer::Travel, 8, 0},
    {"idle", &RandomPlayer::Idle, 40, 25},
    {"pause", &RandomPlayer::Pause, 4, 4},
    {"date", &RandomPlayer::JumpDate, 3, 3},
    {"resize", &RandomPlayer::Resize, 3, 3},
    {"draw", &RandomPlayer::Draw, 2, 2},
};

RandomPlayer::RandomPlayer(Player& player, int seed) : player(player), dice(seed) {
    const auto open = [] { return World::I && World::I->player; };
    if (!player.RunUntil(open, 10)) Fail("the gym did not open");
    // A move that does nothing, so that the game is checked once before the first real one.
    Make("start", [] {});
}

void RandomPlayer::Play(double seconds) {
    // The clock is read between steps, so a long last move may run past the end.
    for (const double end = Time::Now() + seconds; Time::Now() < end;) Step();
}

void RandomPlayer::TourScreens() {
    for (const Action& open : EveryScreen()) {
        Make("tour", open);
        for (int i = 0; i < PressesOnATour; ++i) Make("press", [this] { PressButton(); });
        UI::I->CloseSheet();
        // Without this, sheets opened one after another would look like a single one that cannot
        // be left.
        freeInFrame = Time::Frame();
    }
    UI::I->Begin();
}

void RandomPlayer::Step() {
    const bool onASheet = UI::I->SheetOpen();
    if (!onASheet && !Game::I->save.acc.registered) {
        // It fails inside Make so that the message carries the latest moves.
        Make("nothing", [] { Fail("the game goes on without an account"); });
    }
    if (onASheet && Time::Frame() - freeInFrame > BoredAfter && dice.OneIn(2)) {
        return Make("leave", [this] { LeaveSheet(); });
    }

    const Move& move = dice.Pick(
        Moves, [&](const Move& m) { return onASheet ? m.weightOnASheet : m.weightInTheOpen; });
    Make(move.name, [&] { (this->*move.play)(); });
}

void RandomPlayer::Make(const char* name, const std::function<void()>& move) {
    if (Count(latest) == MovesRemembered) latest.pop_front();
    const Vec3 p = World::I->player->Position();
    // Written before the move runs, so the one that fails is in the list too. `sheet` is still the
    // title from the last look around, that is, where the move began.
    latest.push_back(
        Format("{:.1f} s at {:.1f}, {:.1f} [{}] {}", Time::Now(), p.x, p.z, sheet, name));

    try {
        move();
        Pass(dice.Between(0, 0.4f));
        LookAround();
    } catch (const std::runtime_error& fault) {
        Fail("{}\nafter:\n  {}", fault.what(),
             Join(std::vector(latest.begin(), latest.end()), "\n  "));
    }
}

void RandomPlayer::Note(std::string what) {
    // Adds to the entry that Make has just put in, so it may be called from within a move alone.
    latest.back() += ' ' + FirstChars(what, 40);
}

void RandomPlayer::LookAround() {
    CheckGame();

    const World& world = *World::I;
    const Agent& me = *world.player;
    sheet = WithoutNames(UI::I->SheetTitle());
    if (!sheet.empty()) seen.insert("sheet: " + sheet);
    seen.insert("place: " + (world.onStreet ? "street" : world.venue->id));
    if (me.machine) seen.insert("machine: " + NameOf(me.machine->type));
    if (me.studio && me.studio->Running()) seen.insert("class: " + me.studio->Title());
    if (world.InLeisure()) seen.insert(me.swimming ? "leisure: pool" : "leisure: sauna");
    if (!player.shared.empty()) seen.insert("share card");

    // While this holds, the count of frames starts anew, so neither BoredAfter nor TrappedAfter
    // can be reached.
    if (!UI::I->SheetOpen() || MeantToStay()) freeInFrame = Time::Frame();
    if (Time::Frame() - freeInFrame > TrappedAfter) Fail("there is no way out of \"{}\"", sheet);
}

// A scene that a login has replaced is whole again a frame later.
void RandomPlayer::Pass(float seconds) {
    const float frame = dice.Pick(FrameLengths);
    // At least one frame runs, even for 0 seconds, and PayOrder relies on that while it waits. A
    // Pass of 0.3 s at 0.5 s a frame is one frame.
    do {
        player.RunFrame(frame);
        seconds -= frame;
    } while (seconds > 0 || Scene::Loading());
}

void RandomPlayer::Send(InputEvent event) {
    // Delivered at once and without a frame, so a caller decides with Pass how long a finger or
    // key stays down.
    Input::Post(std::move(event));
    player.DeliverInput();
}

Vec2 RandomPlayer::AnyPoint() {
    return Screen::Size() * Vec2{dice.NextFloat(), dice.NextFloat()};
}
