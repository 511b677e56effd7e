#pragma once

#include <functional>

#include "progress/game_fixture.h"
#include "support/near.h"
#include "world/room.h"
#include "world/world.h"

/// A screen and a room that remember what the world tells them.
struct Witness : Presenter, Room {
    void Toast(const std::string& text) override { toast = text; }
    void Notice(const std::string& text) override { notices.push_back(text); }
    void Sheet(const std::string& heading, const std::string&,
               const std::vector<Opt>& all) override;
    void CloseSheet() override { options.clear(); }
    bool SheetOpen() const override { return !options.empty(); }
    void PassSheet(Venue& venue) override { title = "pass " + venue.id; }
    void ClassSheet(Studio&) override { title = "class"; }
    void RPS(Agent&, std::function<void(bool)> done) override { endDuel = std::move(done); }
    Vec2 Stick() const override { return stick; }

    void SendSit(Machine&) override { sent += "sit "; }
    void SendStand() override { sent += "stand "; }

    /// Throws when the open sheet has no such option.
    Opt Option(std::string_view label) const;
    void Choose(std::string_view label) const { Option(label).act(); }

    std::string toast;
    std::vector<std::string> notices;
    std::string title;
    std::vector<Opt> options;
    std::function<void(bool)> endDuel;
    Vec2 stick;
    std::string sent;
};

/// The world in a bare town. The park covers x and z -10..10, with a wall across z = 5 from
/// x = -3 to 3; the alley gym lies 40 m east and the district gym, with a studio, 80 m east. Each
/// has three machines and a pool, and a sidewalk along z = -14 joins them. South of it stand two
/// clothes shops, at x = 50 and 60; only the second has a keeper.
struct WorldTest : GameTest {
    WorldTest();
    ~WorldTest() override;

    /// Takes every bot off its machine and keeps the crowd and the trainer from doing anything.
    void Hush();
    /// A bot that trains there for a long while.
    Agent& Seated(int bot, Machine& machine, Seat seat = Seat::Own);
    /// Runs until the condition holds; false when it has not within that many seconds.
    static bool RunUntil(const std::function<bool()>& done, float seconds = 30);

    Agent& Player() { return *world->player; }
    Machine& MachineNo(int index) { return *world->machines.at(index); }

    Witness ui;
    const Ref<World>& world = World::I;
};
