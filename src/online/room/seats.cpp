/*
 * Carries out the server's word on who holds a machine. `OnSit` looks the machine up by its net id
 * and seats either the player or another real player; both ways give up the old place first, then
 * clear bots, then occupy. An id that matches no machine or no remote changes nothing.
 */
#include "online/room/multi.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "world/world.h"

namespace {

/// Bots exist on this device only, so they make way for any real player.
void KickLocal(Machine& m) {
    for (Agent* user : {m.occupant.Get(), m.buddy.Get()}) {
        if (!user || !user->IsBot()) continue;

        World::I->Evict(*user);
        user->Say("Ồ, mời bạn dùng");
    }
    // The player's own reservation survives; another's is dropped even when no bot sat here.
    if (m.reserved != World::I->player) m.reserved = nullptr;
}

void SeatPlayer(Machine& m) {
    World& world = *World::I;
    Agent& player = *world.player;
    if (player.machine == &m || player.studio) return;

    // The answer to a challenge may find the player in the pool.
    world.StopLeisure();
    world.Leave(player);
    KickLocal(m);
    world.Occupy(player, m);
}

void SeatRemote(Agent& holder, Machine& m) {
    if (m.occupant == &holder) return;

    World& world = *World::I;
    Agent& player = *world.player;
    world.Leave(holder);
    // Tested before the player leaves below. A player who is at the machine but not its occupant
    // goes without this toast.
    if (m.occupant == &player) {
        Ui().Toast(Format("{} đã lấy {}", holder.displayName, m.displayName));
    }
    if (player.machine == &m) world.Leave(player);
    KickLocal(m);
    // `KickLocal` moves bots only, so another real player may still be the occupant, and is not
    // replaced.
    if (!m.occupant) world.Occupy(holder, m);
}

}  // namespace

Machine* Multi::FindMachine(const std::string& netId) {
    const auto* found = FindIn(World::I->machines, [&](Machine* m) { return m->NetId() == netId; });
    return found ? found->Get() : nullptr;
}

void Multi::OnSit(int id, const std::string& machineId) {
    Machine* m = FindMachine(machineId);
    if (!m) return;
    if (id == MyId()) return SeatPlayer(*m);
    if (Agent* holder = Remote(id)) SeatRemote(*holder, *m);
}

void Multi::OnSitRefused(const std::string& machineId) {
    const Machine* m = FindMachine(machineId);
    if (!m || m->occupant != World::I->player) return;

    World::I->Leave(*World::I->player);
    Ui().Toast("Người khác vừa lấy " + m->displayName);
}
