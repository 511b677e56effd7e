/*
 * Sets up a played game with a predictable gym and steers it for the tests. The constructor enters
 * the game, fixes Whey and the clock, and stills the crowd. After that, some methods arrange a
 * situation directly in `World::I` and `Game::I`, while others act through the LocalGame and run
 * it until a text or a sheet shows that the step has landed. Seat and BeAsked both begin with
 * Hush, so each undoes what an earlier call arranged with the bots.
 */
#include "play/gym_visit.h"

#include "platform/scene/scene.h"
#include "play/player/commands.h"

namespace {

constexpr float Forever = 1e6f;

}  // namespace

GymVisit::GymVisit(const SaveData& save, std::string size)
    : game({.save = save, .size = std::move(size)}) {
    game.Enter();
    Save().whey = 100;
    Game::I->gameMinutes = 19 * 60 + 16;
    Hush();
}

Rect GymVisit::AreaOf(std::string_view name) {
    const std::vector<Image*> images = Scene::All<Image>();
    return (*FindIn(images, [&](const Image* i) { return i->object->name == name; }))->ScreenRect();
}

void GymVisit::Hush() {
    for (Agent* bot : World::I->bots) {
        World::I->LeaveAll(*bot);
        bot->Stop();
        bot->Become(AState::Busy, Forever);
    }
    for (Machine* m : World::I->machines) m->reserved = m->requester = nullptr;
    World::I->pt->Stop();
    World::I->pt->busy = true;
}

Machine& GymVisit::MachineOf(MType type) {
    return **FindIn(World::I->machines, [&](const Machine* m) { return m->type == type; });
}

Agent& GymVisit::Seat(Machine& machine) {
    Hush();
    Agent& bot = *World::I->bots.front();
    World::I->Occupy(bot, machine);
    bot.Become(AState::Using, Forever);
    return bot;
}

Studio& GymVisit::StudioOf(ClassKind kind) {
    return **FindIn(World::I->studios, [&](const Studio* s) { return s->kind == kind; });
}

void GymVisit::SetClock(ClassKind kind, float minutesIn) {
    // ClassStart counts in minutes from 20:00, which is 1200 on the game clock; a negative
    // minutesIn lands before the start.
    Game::I->gameMinutes = 20 * 60 + Config::ClassStart(kind) + minutesIn;
}

void GymVisit::Approach(Machine& machine) {
    game.Do("machine " + machine.NetId());
    game.Until([&] { return Me().machine == &machine || UI::I->SheetOpen(); });
}

void GymVisit::Meet(const Agent& person) {
    game.Do("person " + Quoted(person.displayName));
    game.Until([] { return UI::I->SheetOpen(); });
}

// With no other machine to choose, and no time spent on anything else, the bot soon comes.
Agent& GymVisit::BeAsked() {
    Hush();
    World& world = *World::I;
    // The player has to be on a machine already, since its requester is what the loop waits for.
    Machine* const mine = Me().machine;
    Agent& bot = *world.bots.front();
    const std::vector<Ref<Machine>> all = std::exchange(world.machines, {mine});
    world.sitAt = -Forever;
    game.Until([&] {
        if (mine->requester) return true;
        bot.Stop();
        bot.Become(AState::Idle, 0);
        return false;
    });
    // The full list must be back before another machine is looked up, as MachineOf searches it.
    world.machines = all;
    game.Until(bot.displayName + " xin lượt");
    return bot;
}

void GymVisit::Race(bool toWin) {
    game.Tap("BẤM!");
    // One tap is already made, so a win adds 59 and comes to 60.
    for (int taps = 1; toWin && taps < 60; ++taps) game.Tap("BẤM!");
    game.Until([] { return !UI::I->SheetOpen(); });
}

void GymVisit::TimePresses(std::string_view button, bool inside) {
    for (int round = 0; round < 3; ++round) {
        game.Until([&] {
            const Rect zone = AreaOf("Zone");
            // Measured in zone widths, so the zone's edge is at 0.5. A mark 15 off the middle of a
            // zone 100 wide gives 0.15 and is pressed as inside; the gap between 0.2 and 1 keeps
            // presses away from the edge.
            const float off = std::abs(AreaOf("Mark").Center().x - zone.Center().x) / zone.width;
            return inside ? off < 0.2f : off > 1;
        });
        game.Tap(button);
    }
    game.Until([] { return !UI::I->SheetOpen(); });
}

void GymVisit::JoinClass(ClassKind kind) {
    const Studio& studio = StudioOf(kind);
    SetClock(kind, -Config::AnnounceBefore + 0.1f);
    game.Tap("Menu");
    game.Tap("Lớp học");
    game.Tap(studio.Title() + " · " + studio.Coach());
    game.Until("Đã vào chỗ");
    SetClock(kind, 0);
    game.Until("Điểm 0");
}

void GymVisit::FinishClass(ClassKind kind) {
    SetClock(kind, Config::ClassLength);
    game.Until("Xong lớp " + StudioOf(kind).Title(), 1);
}
