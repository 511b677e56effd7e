#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "server/rooms/guest.h"
#include "server/rooms/gym_room.h"

/// Every room of every venue, and who is in which. One thread only. `now` is seconds on any clock
/// that does not run backwards.
class Lobby {
public:
    /// One message from that guest's game. A malformed one is ignored.
    void Receive(Guest& guest, std::string_view text, double now);
    /// The guest's connection has ended.
    void Leave(Guest& guest);
    /// Ends the challenges whose time is up. Call it a few times a second.
    void Expire(double now);

private:
    void Join(Guest& guest, const GuestMessage& message);
    void Kick(Guest& guest);
    GymRoom& RoomWithSpace(const std::string& venue);

    std::map<std::string, std::deque<GymRoom>> roomsOfVenue;
    std::map<AccountId, Guest*> playing;
    int lastId = 0;
};
