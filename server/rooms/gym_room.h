#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/rooms/guest.h"

/// The players who see each other in one gym: what they tell each other, who holds which machine,
/// and their challenges for one. Times are the lobby's seconds.
class GymRoom {
public:
    static constexpr int Capacity = 20;
    /// A second longer than the game lets a player think about a challenge.
    static constexpr double AnswerSeconds = 20;
    static constexpr double PickSeconds = 15;
    /// The time that a game gets to learn of a seat and answer, on a poor connection.
    static constexpr double RoundTripSeconds = 3;

    explicit GymRoom(int number) : number(number) {}

    bool IsFull() const;
    void Enter(Guest& guest);
    void Leave(Guest& guest);
    /// Anything but a "join". A message that makes no sense is ignored.
    void Receive(Guest& sender, const GuestMessage& message, double now);
    /// Ends the challenges whose time is up.
    void Expire(double now);

private:
    /// For the holder's machine. A player is in one challenge at most, on either side.
    struct Challenge {
        Guest* challenger;
        Guest* holder;
        double deadline;
        /// The holder chose rock-paper-scissors.
        bool playing = false;
        std::optional<int> challengerHand;
        std::optional<int> holderHand;
    };

    void Tell(const JsonObject& message, const Guest* except = nullptr) const;
    void Move(Guest& guest, const GuestMessage& message, double now);
    void ChangeLook(Guest& guest, const std::string& look);
    void Emote(const Guest& guest, const std::string& emote) const;
    void Chat(const Guest& guest, const std::string& text) const;

    Guest* HolderOf(const std::string& machine) const;
    void Claim(Guest& guest, const std::string& machine, double now);
    void Stand(Guest& guest);
    void HandOver(Guest& holder, Guest& winner, double now);

    // challenges.cpp
    Challenge* ChallengeOf(const Guest& guest);
    void Ask(Guest& challenger, const GuestMessage& message, double now);
    void Answer(Guest& holder, const GuestMessage& message, double now);
    void Pick(Guest& guest, int hand, double now);
    void Decide(Challenge& challenge, double now);
    void CallOff(Challenge& challenge, std::string_view why);
    Challenge Remove(Challenge& challenge);

    int number;
    std::vector<Guest*> guests;
    std::list<Challenge> challenges;
};
