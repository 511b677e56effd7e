#pragma once

#include <string>
#include <string_view>

#include "server/json_object.h"
#include "server/store/accounts.h"

class GymRoom;

/// The way to one player's game. Sending never calls back into the rooms.
class Link {
public:
    virtual ~Link() = default;

    virtual void Send(const std::string& message) = 0;
};

/// One connected player. The connection owns it, and tells `Lobby::Leave` before letting it go.
struct Guest {
    Link& link;
    Identity account;

    /// The network id; 0 until the first "join".
    int id = 0;
    GymRoom* room = nullptr;
    bool kicked = false;

    std::string look;
    float x = 0;
    float z = 0;
    float yaw = 0;
    /// The machine that this player holds, or nothing.
    std::string machine;
    /// When the player last took a machine, in the lobby's seconds.
    double seatedAt = -1e9;

    void Send(const JsonObject& message) const { link.Send(message.Text()); }

    /// What the others in the room know of this player.
    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.account.name);
        field("look", self.look);
        field("m", self.machine);
        field("x", self.x);
        field("z", self.z);
        field("ry", self.yaw);
    }
};

/// Any message from a game. It has no id and no name: those come from the connection.
struct GuestMessage {
    std::string type;
    std::string venue;
    std::string look;
    std::string machine;
    /// The emote, or the answer to a challenge.
    std::string action;
    std::string text;
    float x = 0;
    float z = 0;
    float yaw = 0;
    int target = 0;
    int hand = -1;

    static void Fields(auto& self, auto& field) {
        field("t", self.type);
        field("venue", self.venue);
        field("look", self.look);
        field("m", self.machine);
        field("a", self.action);
        field("text", self.text);
        field("x", self.x);
        field("z", self.z);
        field("ry", self.yaw);
        field("target", self.target);
        field("val", self.hand);
    }
};

/// Begins a message to a game.
inline JsonObject Message(std::string_view type) {
    return JsonObject().Add("t", type);
}
