#pragma once

#include <optional>
#include <string>

class Agent;
class Machine;

/// The online room, as the world sees it. This base does nothing, and is what `TheRoom` gives in
/// an offline game.
class Room {
public:
    /// Null goes back to no room. The room must leave before it is destroyed.
    static void Install(Room* room);

    virtual ~Room() = default;

    /// The player has arrived in a venue.
    virtual void OnTravel() {}
    virtual void SendLook() {}
    virtual void SendSit(Machine&) {}
    virtual void SendStand() {}
    /// "flex", "wave" or "cheer".
    virtual void SendEmote(const std::string& /*emote*/) {}
    virtual void SendChat(const std::string& /*text*/) {}
    /// Asks a real player for their machine.
    virtual void SendDuel(Agent& /*holder*/, Machine&) {}

    /// Welcomed into the room of the venue that the player is in.
    virtual bool InRoom() const { return false; }
    /// The number of the room that the player is in, if any.
    virtual std::optional<int> RoomNo() const { return std::nullopt; }
};

/// The installed room.
Room& TheRoom();
