#include "server/rooms/lobby.h"

#include <cmath>

#include "catalog/config.h"
#include "platform/core/lists.h"

namespace {

constexpr std::size_t MaxLookBytes = 1024;
/// Far beyond the town's edge in metres, and a full turn in degrees.
constexpr float MaxCoordinate = 10'000;

bool IsPlausible(const GuestMessage& message) {
    const float farthest =
        std::max({std::abs(message.x), std::abs(message.z), std::abs(message.yaw)});
    return farthest <= MaxCoordinate && message.look.size() <= MaxLookBytes;
}

bool IsVenue(const std::string& id) {
    return FindIn(Config::Venues, [&](const VenueDef& venue) { return venue.id == id; });
}

}  // namespace

void Lobby::Receive(Guest& guest, std::string_view text, double now) {
    const std::optional<GuestMessage> message = FromJson<GuestMessage>(text);
    if (guest.kicked || !message || !IsPlausible(*message)) return;

    if (message->type == "join") {
        Join(guest, *message);
    } else if (guest.room) {
        guest.room->Receive(guest, *message, now);
    }
}

void Lobby::Leave(Guest& guest) {
    if (!guest.room) return;

    guest.room->Leave(guest);
    playing.erase(guest.account.id);
}

void Lobby::Expire(double now) {
    for (auto& [venue, rooms] : roomsOfVenue) {
        for (GymRoom& room : rooms) room.Expire(now);
    }
}

void Lobby::Join(Guest& guest, const GuestMessage& message) {
    if (!IsVenue(message.venue)) return;

    Leave(guest);
    if (const auto older = playing.find(guest.account.id); older != playing.end()) {
        Kick(*older->second);
    }

    if (guest.id == 0) guest.id = ++lastId;
    guest.look = message.look;
    guest.x = message.x;
    guest.z = message.z;
    playing[guest.account.id] = &guest;
    RoomWithSpace(message.venue).Enter(guest);
}

// Closing is left to the game. One that saw the socket close before it read this would reconnect,
// and the two devices would kick each other in turn.
void Lobby::Kick(Guest& guest) {
    Leave(guest);
    guest.kicked = true;
    guest.Send(Message("kick").Add("text", "Tài khoản của bạn vừa vào chơi trên một máy khác."));
}

GymRoom& Lobby::RoomWithSpace(const std::string& venue) {
    std::deque<GymRoom>& rooms = roomsOfVenue[venue];
    GymRoom* open = FindIn(rooms, [](const GymRoom& room) { return !room.IsFull(); });
    return open ? *open : rooms.emplace_back(Count(rooms) + 1);
}
