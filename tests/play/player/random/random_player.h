#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "platform/device/input.h"
#include "play/player/player.h"
#include "support/dice.h"

class Object;

/// Plays the game by chance, with a taste for what it has not tried yet, and checks it after every
/// move. It throws on a fault, with its latest moves. Offline, a seed always plays the same game.
class RandomPlayer {
public:
    /// Waits for the gym to open.
    RandomPlayer(Player& player, int seed);

    /// For that much more game time.
    void Play(double seconds);
    /// Opens each screen in turn, whatever stands in the way, and presses a few things on it.
    void TourScreens();

    /// The gyms, games and sheets that it has met. Names and numbers are left out of titles.
    std::set<std::string> seen;

private:
    struct Move {
        const char* name;
        void (RandomPlayer::*play)();
        int weightInTheOpen;
        int weightOnASheet;
    };
    static const Move Moves[];

    // random_player.cpp
    void Step();
    void Make(const char* name, const std::function<void()>& move);
    void Note(std::string what);
    void LookAround();
    void Pass(float seconds);
    void Send(InputEvent event);
    Vec2 AnyPoint();

    // screen_moves.cpp
    Object* ChooseButton();
    void PressButton();
    void MashButtons();
    void LeaveSheet();
    void FillForm();
    void TypeAnything();
    void TapAnywhere();
    void Drag();
    void UseTwoFingers();
    void TurnWheel();
    void HoldKey();

    // world_moves.cpp
    void VisitMachine();
    void VisitPerson();
    void VisitSpot();
    void VisitClass();
    void Contest();
    void PayOrder();
    void Travel();
    void Walk();
    void Arrive();
    void Idle();
    void Pause();
    void JumpDate();
    void Resize();
    void Draw();

    Player& player;
    Dice dice;
    std::deque<std::string> latest;
    /// By sheet and label.
    std::map<std::string, int> presses;
    /// The open sheet's title as `seen` has it.
    std::string sheet;
    /// When it last had no sheet before it, or one that is meant to stay.
    std::int64_t freeInFrame = 0;
};
