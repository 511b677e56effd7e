/*
 * Turns the server's messages into changes in the world. `Handle` reads one message and picks a
 * method by its type; a type it does not list goes to `ActOut`, provided that its sender has a
 * character here. `remotes` maps the ids of the other players to their characters, and the number
 * of bots is adjusted as it grows and shrinks. The welcome sets `myId`, by which `AddRemote`
 * leaves out the player's own entry.
 */
#include <limits>

#include "online/room/multi.h"
#include "platform/core/text.h"
#include "progress/compliance.h"
#include "progress/game.h"
#include "world/close_then.h"
#include "world/fx.h"
#include "world/grid_nav.h"
#include "world/world.h"

namespace {

constexpr char Nameless[] = "Người chơi";
constexpr float EmoteSeconds = 3;
constexpr float ChatSeconds = 4;
constexpr float EffectHeight = 2;

/// A number too large for a float has been read as the largest one.
bool Finite(float number) {
    // NaN fails as well, because comparing it with anything is false.
    return std::abs(number) < std::numeric_limits<float>::max();
}

bool HasPlace(const NetPlayer& who) {
    return Finite(who.x) && Finite(who.z) && Finite(who.ry);
}

std::string ShownName(const NetPlayer& who) {
    return who.name.empty() ? Nameless : Compliance::Filter(who.name);
}

Vec3 EntryPoint(const NetPlayer& who) {
    const Vec3 claimed{who.x, 0, who.z};
    const bool walkable = Nav().Walkable(claimed);
    // A newcomer whose claimed place cannot be walked on appears at the spawn point instead.
    return walkable ? claimed : World::I->playerSpawn->Position();
}

void Emote(Agent& a, const std::string& emote) {
    if (emote == "wave") a.Say("Xin chào!", EmoteSeconds);
    if (emote == "cheer") a.Say("Cố lên!", EmoteSeconds);
    if (emote == "flex") {
        a.flexT = World::FlexSeconds;
        Fx::ForEffect(a.effect, a.Above(EffectHeight));
    }
}

void Move(Agent& a, const NetPlayer& to) {
    a.netRy = to.ry;
    // While seated, a character takes on the new facing but stays where it is.
    if (!a.machine) a.NetMove({to.x, 0, to.z});
}

/// What concerns one character alone.
void ActOut(Agent& sender, const NetIn& message) {
    const std::string& type = message.t;
    if (type == "pos") return Move(sender, message);
    if (type == "look") return World::RebuildRemote(sender, Multi::ParseLook(message.look));
    if (type == "stand") return World::I->Leave(sender);
    if (type == "emote") return Emote(sender, message.a);
    if (type == "chat") return sender.Say(Compliance::Filter(message.text), ChatSeconds);
}

}  // namespace

void Multi::Handle(const std::string& text) {
    const std::optional<NetIn> message = FromJson<NetIn>(text);
    // `NetIn` starts its coordinates at 0, which pass, so types that have no use for a place are
    // not held up by this.
    if (!message || !HasPlace(*message)) return;

    const std::string& type = message->t;
    if (type == "welcome") return OnWelcome(*message);
    if (type == "add") return OnArrival(*message);
    if (type == "del") return OnDeparture(message->id);
    if (type == "kick") return OnKick(message->text);
    if (type == "sit") return OnSit(message->id, message->m);
    if (type == "sitno") return OnSitRefused(message->m);
    if (type == "duel") return IncomingDuel(message->id, message->m);
    if (type == "rpsgo") return RpsSheet(message->foe);
    if (type == "rpsres") return RpsResult(*message);
    if (type == "duelend") return OnDuelEnd(message->why);
    if (Agent* sender = Remote(message->id)) ActOut(*sender, *message);
}

void Multi::OnWelcome(const NetIn& message) {
    // The welcome lists the whole room, so whoever was known before goes first.
    ClearRemotes();
    myId = message.id;
    roomNo = message.room;
    inRoom = true;
    for (const NetPlayer& who : message.players) AddRemote(who);

    World& world = *World::I;
    // Counts `remotes` and not the list received, from which `AddRemote` may have skipped entries.
    world.AdjustBots(Count(remotes));
    Ui().Notice(Format("Phòng {} số {}: {} người chơi thật đang có mặt.",
                       World::VenueName(*world.venue), roomNo, RealCount()));
    // The join message has no field for a machine, so a seat taken earlier is announced now.
    if (world.player->machine && !world.player->isBuddy) SendSit(*world.player->machine);
}

void Multi::OnArrival(const NetPlayer& who) {
    AddRemote(who);
    World::I->AdjustBots(Count(remotes));
    Ui().Notice(ShownName(who) + " vừa vào phòng");
}

void Multi::OnDeparture(int id) {
    if (const Agent* leaver = Remote(id)) {
        // The name must be read before `RemoveRemote` despawns its owner.
        Ui().Notice(leaver->displayName + " đã rời phòng");
        RemoveRemote(id);
        World::I->AdjustBots(Count(remotes));
    }
    // Stands outside the block above so that a duel ends even if the opponent has no character
    // here.
    if (id == duelWith) EndDuel();
}

void Multi::OnKick(const std::string& reason) {
    // Makes `Wanted` false, which stops `Tick` from reconnecting until `ResetAll` clears it.
    kicked = true;
    Ui().Sheet("Đã thoát chơi chung", reason.empty() ? "Bạn đã bị ngắt kết nối." : reason,
               {CloseOption("Đóng")});
    Lost();
}

void Multi::AddRemote(const NetPlayer& who) {
    // The place is checked again because `Handle` looked only at the message's own, not at those
    // of the players listed in a welcome.
    if (who.id == MyId() || !HasPlace(who)) return;

    // An id that arrives twice would otherwise leave its first character in the world with no
    // entry to remove it by.
    RemoveRemote(who.id);
    Agent& a = World::SpawnRemote(ShownName(who), EntryPoint(who), ParseLook(who.look));
    a.netId = who.id;
    a.netRy = who.ry;
    a.object->SetRotation(Quat::Yaw(who.ry));
    remotes[who.id] = &a;
    OnSit(who.id, who.m);
}

void Multi::RemoveRemote(int id) {
    // Taking the entry out first means that the map does not refer to a character being despawned.
    // An unknown id yields an empty node, and nothing happens.
    if (const auto entry = remotes.extract(id)) World::I->DespawnRemote(entry.mapped());
}

void Multi::ClearRemotes() {
    // The map is emptied even when there is no world left to despawn from.
    const auto leavers = std::exchange(remotes, {});
    if (!World::I) return;

    for (const auto& [id, leaver] : leavers) World::I->DespawnRemote(leaver);
    World::I->AdjustBots(0);
}

Agent* Multi::Remote(int id) const {
    const auto found = remotes.find(id);
    return found == remotes.end() ? nullptr : found->second.Get();
}

std::string Multi::NameOf(int id) const {
    // The player has no entry in `remotes`, so the name comes from the save.
    if (id == MyId()) return Game::I->save.name;
    return Remote(id) ? Remote(id)->displayName : Nameless;
}
