#pragma once

#include <gmock/gmock.h>

#include "play/player/played_game.h"
#include "ui/ui.h"
#include "world/world.h"

/// The whole game, in a gym whose crowd does only what the test has it do. The player has 100 Whey,
/// and the game clock is at a minute at which the park has no class.
struct GymVisit {
    explicit GymVisit(const SaveData& save = Veteran("park"), std::string size = "540x960");

    /// Takes every bot off its machine, and keeps the crowd and the trainer from doing anything.
    static void Hush();
    static Machine& MachineOf(MType type);
    /// A bot that trains there for a long while.
    static Agent& Seat(Machine& machine);
    static Studio& StudioOf(ClassKind kind);
    /// Sets the game clock that many minutes after the start of the class.
    static void SetClock(ClassKind kind, float minutesIn);
    /// On the screen, of the first image of that name.
    static Rect AreaOf(std::string_view name);

    /// Taps it, and runs until the player is on it or has its holder's sheet open.
    void Approach(Machine& machine);
    void Meet(const Agent& person);
    /// Runs until a bot has come and asked for the player's machine.
    Agent& BeAsked();
    /// Plays the tap race that is open to its end, as fast as can be or with a single tap.
    void Race(bool toWin);
    /// Presses the timing bar's button three times, always inside the zone or always outside it.
    void TimePresses(std::string_view button, bool inside);
    /// From the timetable, a moment before the class begins; runs until its game shows.
    void JoinClass(ClassKind kind);
    /// Skips the rest of the class.
    void FinishClass(ClassKind kind);

    LocalGame game;
};
