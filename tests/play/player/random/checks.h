#pragma once

#include <string>

/// Throws, with what is wrong, unless the game is as it must be between any two frames: nothing in
/// the engine's log, seats and people in agreement, every number finite, the player on open floor,
/// and no pile of objects or routines.
void CheckGame();

/// What the game holds at the moment.
struct Footprint {
    int objects = 0;
    int routines = 0;
    int heapMegabytes = 0;
    int residentMegabytes = 0;

    static Footprint Now();
    std::string Text() const;
};
