// What the random player does in the world, and what happens to its device meanwhile.

#include "online/net.h"
#include "platform/device/screen.h"
#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "play/player/hands.h"
#include "play/player/random/checks.h"
#include "play/player/random/random_player.h"
#include "ui/ui.h"
#include "world/control/player_control.h"
#include "world/room.h"
#include "world/world.h"

namespace {

/// About as far as the camera shows.
constexpr float Sight = 25;
/// How much more it cares for a real player than for anybody else.
constexpr int Company = 20;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;
constexpr double Jumps[] = {Hour,    9 * Hour, Day,       Day,   Day,
                            7 * Day, 31 * Day, 200 * Day, -Hour, -40 * Day};

constexpr Screen::Shape Shapes[] = {
    {540, 960},  {540, 960}, {960, 540}, {360, 800, 40, 24}, {360, 800, 40, 24, 300},
    {1280, 720}, {333, 333}, {120, 900}, {900, 120},
};

/// One that is in sight, or null.
template <class T>
T* Choose(Dice& dice, auto weightOf) {
    std::vector<T*> all = Scene::All<T>();
    std::erase_if(all, [&](const T* one) {
        const float distance = Distance(one->object->Position(), World::I->player->Position());
        return distance > Sight || weightOf(one) == 0;
    });
    return all.empty() ? nullptr : dice.Pick(all, weightOf);
}

int Interest(const Agent* a) {
    if (a && a->isPlayer) return 0;
    return a && a->isRemote ? Company : 1;
}

}  // namespace

void RandomPlayer::VisitMachine() {
    Machine* m = Choose<Machine>(dice, [](const Machine* m) { return Interest(m->occupant); });
    if (!m) return;

    Note(m->NetId());
    World::I->StopLeisure();
    PlayerControl::TapMachine(*m);
    Arrive();
    for (int left = dice.Next(60); left > 0 && World::I->player->machine; --left) {
        if (UI::I->SheetOpen()) return;
        Hands::HoldKey(player, "Space", 0);
        Pass(0.3f);
    }
}

void RandomPlayer::VisitPerson() {
    Agent* a = Choose<Agent>(dice, Interest);
    if (!a) return;

    Note(a->displayName);
    World::I->StopLeisure();
    PlayerControl::TapAgent(*a);
    Arrive();
}

void RandomPlayer::VisitSpot() {
    Interactable* spot = Choose<Interactable>(dice, [](const Interactable*) { return 1; });
    if (!spot) return;

    Note(spot->object->name);
    World::I->StopLeisure();
    PlayerControl::TapInteractable(*spot);
    Arrive();
    if (World::I->InLeisure()) Pass(dice.Between(0, 25));
}

// Rather than wait for the class, it puts the game's clock forward.
void RandomPlayer::VisitClass() {
    if (World::I->studios.empty() || World::I->onStreet) return;

    const Ref<Studio> s = dice.Pick(World::I->studios);
    Note(s->Title());
    Game::I->gameMinutes += std::max(s->MinutesUntil() - 1, 0.0f);
    World::I->PlayerJoin(*s);
    Arrive();
    for (int left = dice.Next(40); left > 0 && World::I->player->studio; --left) {
        Pass(dice.Between(0, 3));
        dice.OneIn(2) ? Hands::HoldKey(player, "Space", 0) : PressButton();
        LookAround();
    }
}

// It challenges the other real player, or else sits down and waits to be challenged.
void RandomPlayer::Contest() {
    const Ref<Agent> rival = Choose<Agent>(dice, [](const Agent* a) { return a->isRemote; });
    if (!rival) return;

    if (rival->machine && !World::I->player->machine) {
        TheRoom().SendDuel(*rival, *rival->machine);
    } else if (!World::I->player->machine) {
        VisitMachine();
    }
    for (int left = dice.Next(40); left > 0 && !UI::I->SheetOpen(); --left) Pass(0.25f);
}

// On the checkout page that the browser was last given.
void RandomPlayer::PayOrder() {
    if (!Net::Online() || player.opened.empty()) return;
    if (!player.opened.back().starts_with(Net::ServerUrl)) return;

    const HttpCall payment({.method = "POST", .url = player.opened.back() + "/pay"});
    while (!payment.Done()) Pass(0);
    Pause();
}

// Online it mostly goes where the other player goes too.
void RandomPlayer::Travel() {
    World& world = *World::I;
    Venue& v = Net::Online() && !dice.OneIn(6) ? *world.FindVenue(Config::TrialVenue)
                                               : *dice.Pick(world.venues);
    Note(v.id);
    if (dice.OneIn(6)) {
        world.GuideToShop(dice.Next(Count(Street::I->shops)));
    } else if (!Game::I->CanEnter(v.Def()) || dice.OneIn(3)) {
        return UI::I->GoSheet(v);
    } else {
        world.Teleport(v);
    }
    Arrive();
}

void RandomPlayer::Walk() {
    const Key key = dice.Pick(std::array{Key::W, Key::A, Key::S, Key::D});
    Send({.type = InputEvent::Type::KeyDown, .key = key});
    Pass(dice.Between(0, 5));
    Send({.type = InputEvent::Type::KeyUp, .key = key});
}

// Now and then it thinks of something else on the way.
void RandomPlayer::Arrive() {
    while (World::I->player->Moving() && !dice.OneIn(60)) {
        Pass(0.5f);
        CheckGame();
    }
}

void RandomPlayer::Idle() {
    if (World::I->Guiding()) Arrive();
    for (int left = 1 + dice.Next(dice.OneIn(6) ? 60 : 6); left > 0; --left) {
        Pass(0.5f);
        CheckGame();
    }
}

void RandomPlayer::Pause() {
    player.SetPaused(true);
    if (dice.OneIn(3)) JumpDate();
    player.SetPaused(false);
}

void RandomPlayer::JumpDate() {
    Clock::Set(Clock::UtcNow().AddSeconds(dice.Pick(Jumps)));
    Note(Clock::UtcNow().ToText("yyyy-MM-dd HH:mm"));
}

void RandomPlayer::Resize() {
    Screen::Set(dice.Pick(Shapes));
    Note(Format("{}x{}", Screen::Width(), Screen::Height()));
}

void RandomPlayer::Draw() {
    player.Draw();
}
