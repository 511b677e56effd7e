#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "catalog/net_look.h"
#include "online/room/messages.h"
#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/net/ws.h"
#include "platform/scene/component.h"
#include "world/room.h"

/// The room that the player shares with the other real players of a venue. It stays connected
/// while the player is logged in, tells the room what the player does, and acts out what the room
/// says. The world owns the others' characters. Each section names its source file.
class Multi final : public Room {
public:
    /// It lasts the whole run, so what is captured by a callback need not be a `Ref`.
    static Multi& I();

    // The connection, and what goes out on it (connection.cpp)

    static std::string SocketUrl(const std::string& token);
    static NetLook MyLook();
    /// The default look for a text that is none.
    static NetLook ParseLook(const std::string& text);

    void Tick();
    /// Forgets all but the back-off, and leaves the scene alone: it is coming up or going away.
    void ResetAll();

    /// Connected, and welcomed into the current venue's room.
    bool Active() const { return Open() && InRoom(); }
    /// Welcomed into the room of the current join.
    bool InRoom() const override { return inRoom; }
    /// The player's own id in the room, from its welcome.
    int MyId() const { return myId; }
    /// The real players in the room, this one included.
    int RealCount() const { return static_cast<int>(remotes.size()) + 1; }
    std::optional<int> RoomNo() const override;

    void OnTravel() override;
    void SendLook() override;
    void SendSit(Machine& m) override;
    void SendStand() override;
    void SendEmote(const std::string& emote) override;
    void SendChat(const std::string& text) override;

    /// Begins one attempt to connect.
    std::function<std::unique_ptr<IWs>(const std::string& url)> connect =
        [](const std::string& url) { return std::make_unique<NativeWs>(url); };

    // Contests for a machine (duels.cpp)

    static constexpr std::array Hands = {"Búa", "Bao", "Kéo"};

    void SendDuel(Agent& holder, Machine& m) override;

private:
    static constexpr float FirstRetryDelay = 2;

    // connection.cpp
    bool Open() const { return ws && ws->State() == WsState::Open; }
    bool Wanted() const;
    void Receive();
    void Disconnect();
    void Lost();
    void SendJoin();
    void SendPosIfMoved();
    /// Dropped outside a room.
    void Send(const auto& message) {
        if (Active()) ws->Send(ToJson(message));
    }

    std::unique_ptr<IWs> ws;
    bool joinSent = false;
    bool inRoom = false;
    /// Sent away by the server, and not to come back in this scene.
    bool kicked = false;
    float retryAt = 0;  ///< Real time.
    float retryDelay = FirstRetryDelay;
    float posT = 0;
    Vec3 lastPos;
    float lastRy = 0;

    // dispatch.cpp
    void Handle(const std::string& text);
    void OnWelcome(const NetIn& message);
    void OnArrival(const NetPlayer& who);
    void OnDeparture(int id);
    void OnKick(const std::string& reason);
    void AddRemote(const NetPlayer& who);
    void RemoveRemote(int id);
    void ClearRemotes();
    Agent* Remote(int id) const;
    std::string NameOf(int id) const;

    int myId = 0;
    int roomNo = 0;
    std::map<int, Ref<Agent>> remotes;

    // seats.cpp
    /// Of the current venue.
    static Machine* FindMachine(const std::string& netId);
    /// The server says who holds the machine now.
    void OnSit(int id, const std::string& machineId);
    static void OnSitRefused(const std::string& machineId);

    // duels.cpp
    void IncomingDuel(int fromId, const std::string& machineId);
    /// False, with nothing sent, when the time to answer is over.
    bool AnswerInTime(const std::string& answer, int challenger);
    void RpsSheet(int foe);
    void PlayHand(int hand, int foe);
    void RpsResult(const NetIn& result);
    void OnDuelEnd(const std::string& why);
    void EndDuel();

    int duelWith = 0;       ///< The other player of a challenge or a match; 0 for none.
    float answerUntil = 0;  ///< Real time.
    bool rpsOpen = false;
};

/// Puts `Multi` behind the world's room, and drives it, for the life of a scene.
class MultiRunner : public Component {
public:
    void OnCreate() override;
    void Tick() override;
    void OnTeardown() override;
};
