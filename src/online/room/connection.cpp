/*
 * Keeps the socket to the shared room alive and sends the local player's side of the talk. `Tick`
 * drops a socket that is closed or unwanted, opens a new one when the retry time has come and,
 * once it is open, joins, reads messages and reports movement, in that order. Joining is only a
 * request: `inRoom` stays false until the server's welcome is handled.
 */
#include "online/net.h"
#include "online/room/multi.h"
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/world.h"

namespace {

constexpr float LongestRetryDelay = 30;
// Bounds the work of one frame; messages beyond it stay in the socket for the next.
constexpr int MessagesPerFrame = 200;

/// How often the position may be sent, and the least step and turn that are worth it.
constexpr float PosInterval = 0.2f;
constexpr float LeastStep = 0.05f;
constexpr float LeastTurn = 4;

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
        // The cast keeps a byte above 127 from being taken as negative: 0xC3 becomes "%C3".
        encoded += unreserved ? std::string(1, c) : Format("%{:02X}", std::uint8_t(c));
    }
    return encoded;
}

}  // namespace

Multi& Multi::I() {
    static Multi multi;
    return multi;
}

std::string Multi::SocketUrl(const std::string& token) {
    const std::string url = Net::UrlOf("/ws?token=" + PercentEncoded(token));
    // The token is unaffected, since its colons and slashes are percent-encoded by now.
    return Replace(Replace(url, "https://", "wss://"), "http://", "ws://");
}

NetLook Multi::MyLook() {
    const Game& game = *Game::I;
    const Appearance& face = game.save.look;
    NetLook look{.gender = face.gender,
                 .skin = face.skin,
                 .hairStyle = face.hairStyle,
                 .hairColor = face.hairColor,
                 .eyeColor = face.eyeColor,
                 .eyeStyle = face.eyeStyle,
                 .tattoo = face.tattoo,
                 .lv = game.Level(),
                 .streak = game.StreakNow(),
                 .muscle = Game::MuscleOf(game.save.co),
                 .vip = game.IsVip()};
    for (const Slot slot : AllSlots) look.items.push_back(game.Equipped(slot));
    // Empty entries are dropped, so a position in `items` does not tell the slot.
    std::erase(look.items, "");
    return look;
}

NetLook Multi::ParseLook(const std::string& text) {
    return FromJson<NetLook>(text).value_or(NetLook{});
}

void Multi::Tick() {
    // Past this line a socket exists only while `Wanted` holds, so the steps below may use the
    // world, its venue and its player unchecked.
    if (ws && (!Wanted() || ws->State() == WsState::Closed)) return Lost();
    if (!ws && Wanted() && Time::Unscaled() >= retryAt) {
        ws = connect(SocketUrl(Game::I->save.acc.token));
        return;
    }
    if (!Open()) return;

    // Only an open socket resets the delay; attempts that fail in a row keep doubling it.
    retryDelay = FirstRetryDelay;
    if (!joinSent) SendJoin();
    Receive();
    if (InRoom()) SendPosIfMoved();
}

bool Multi::Wanted() const {
    return !kicked && Net::LoggedIn() && World::I && World::I->venue && World::I->player;
}

void Multi::Receive() {
    std::string text;
    // `ws` is tested in each round because a message can end the connection, as a kick does.
    for (int left = MessagesPerFrame; left > 0 && ws && ws->TryRecv(text); --left) Handle(text);
}

void Multi::Disconnect() {
    if (ws) std::exchange(ws, nullptr)->Close();
    joinSent = false;
    inRoom = false;
}

void Multi::Lost() {
    Disconnect();
    ClearRemotes();
    // Waits for the current delay, then doubles it for the next loss: 8 seconds are followed by
    // 16, then by 30, as 32 is over the limit.
    retryAt = Time::Unscaled() + retryDelay;
    retryDelay = std::min(2 * retryDelay, LongestRetryDelay);
}

// `Multi` outlives the scene, so nothing of one may leak into the next. The characters are not
// despawned here, and a kick is forgiven.
void Multi::ResetAll() {
    Disconnect();
    remotes.clear();
    duelWith = 0;
    rpsOpen = false;
    kicked = false;
}

std::optional<int> Multi::RoomNo() const {
    return InRoom() ? std::optional(roomNo) : std::nullopt;
}

void Multi::OnTravel() {
    ClearRemotes();
    // The socket is kept, but no position goes out until the new room's welcome.
    inRoom = false;
    if (Open()) SendJoin();
}

void Multi::SendJoin() {
    lastPos = World::I->player->Position();
    ws->Send(ToJson(MJoin{World::I->venue->id, ToJson(MyLook()), lastPos.x, lastPos.z}));
    joinSent = true;
    posT = 0;
}

void Multi::SendPosIfMoved() {
    const Agent& player = *World::I->player;
    if (!Time::Due(posT, PosInterval) || player.machine) return;

    const Vec3 position = player.Position();
    const float yaw = player.object->Rotation().YawDegrees();
    // Measured from what was last sent, not from the last check, so slow steps add up: at 0.02 a
    // check, the third reaches 0.06 and is sent.
    const bool moved = Distance(position, lastPos) >= LeastStep;
    const bool turned = std::abs(DeltaAngle(lastRy, yaw)) >= LeastTurn;
    if (!moved && !turned) return;

    lastPos = position;
    lastRy = yaw;
    Send(MPos{position.x, position.z, yaw});
}

void Multi::SendLook() {
    Send(MLook{ToJson(MyLook())});
}

void Multi::SendSit(Machine& m) {
    Send(MSit{m.NetId()});
}

void Multi::SendStand() {
    Send(MType1{"stand"});
}

void Multi::SendEmote(const std::string& emote) {
    Send(MEmote{emote});
}

void Multi::SendChat(const std::string& text) {
    Send(MChat{text});
}

void MultiRunner::OnCreate() {
    Multi::I().ResetAll();
    Room::Install(&Multi::I());
}

void MultiRunner::Tick() {
    Multi::I().Tick();
}

void MultiRunner::OnTeardown() {
    Room::Install(nullptr);
    Multi::I().ResetAll();
}
