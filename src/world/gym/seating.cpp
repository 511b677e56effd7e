/*
 * Puts characters on machines and takes them off, keeping both ends of the link in step: the
 * machine's `occupant` or `buddy`, and the character's `machine` and `isBuddy`. Occupy gives up
 * the old seat before it fills the new one. StepOff empties a single seat, and Leave adds to it
 * that a buddy left behind moves up. For the player, the workout display and the room are kept
 * informed as well.
 */
#include "progress/game.h"
#include "world/room.h"
#include "world/world.h"

namespace {

constexpr float EvictedRestSeconds = 2;

void Rest(Agent& unseated) {
    // Only bots live by states and timers here; the player and real players are left as they are.
    if (unseated.IsBot()) unseated.Become(AState::Idle, EvictedRestSeconds);
}

}  // namespace

void World::Occupy(Agent& e, Machine& m, Seat seat) {
    Leave(e);
    // A buddy needs someone to train with: on an empty machine the newcomer becomes the occupant
    // instead.
    const bool asBuddy = seat == Seat::Buddy && m.occupant;
    Ref<Agent>& place = asBuddy ? m.buddy : m.occupant;
    if (Agent* holder = place) {
        // StepOff and not Leave, which would move the buddy up into the very seat that is being
        // filled.
        StepOff(*holder);
        Rest(*holder);
    }

    place = &e;
    if (!asBuddy && m.reserved == &e) m.reserved = nullptr;
    e.Stop();
    e.machine = &m;
    e.isBuddy = asBuddy;
    e.object->SetPlace(asBuddy ? m.BuddySpot() : m.spot->Position(), m.spot->Rotation());
    // Read after the character has been placed, so it holds the height of the seat.
    e.baseY = e.Position().y;
    if (!e.isPlayer) return;

    Game::I->playerOnMachine = true;
    sitAt = lastTap = Time::Now();
    sessionReps = 0;
    sessionKg = 0;
    Ui().ShowWorkout(m, asBuddy);
    // The room hears of the first seat only, which is why StepOff reports no standing up for a
    // buddy.
    if (!asBuddy) TheRoom().SendSit(m);
}

void World::Leave(Agent& e) {
    Machine* m = e.machine;
    if (!m) return;

    StepOff(e);
    // An occupant who is still there means that the buddy left, and nothing else changes.
    if (m->occupant) return;

    m->occupant = std::exchange(m->buddy, nullptr);
    if (!m->occupant) return m->SetBar(0);

    m->occupant->isBuddy = false;
    if (m->occupant->isPlayer) {
        // The player's time starts afresh on moving up, and with it the grace before bots ask. The
        // room has not been told of them as a buddy, so it is told now.
        sitAt = Time::Now();
        TheRoom().SendSit(*m);
    }
}

// Empties the character's own seat and leaves the other one as it is.
void World::StepOff(Agent& e) {
    Machine& m = *std::exchange(e.machine, nullptr);
    const bool wasBuddy = std::exchange(e.isBuddy, false);
    (wasBuddy ? m.buddy : m.occupant) = nullptr;

    e.baseY = 0;
    e.object->SetPosition(m.BesideFront(Random::Range(-0.5f, 0.5f)));
    // The phone's bubble would otherwise stay for its 999 seconds; other bubbles run out by
    // themselves.
    if (std::exchange(e.lazy, false)) e.ClearBubble();
    if (!e.isPlayer) return;

    Game::I->playerOnMachine = false;
    Ui().HideWorkout();
    if (!wasBuddy) TheRoom().SendStand();
}

void World::Evict(Agent& e) {
    Leave(e);
    Rest(e);
}

void World::Vacate(Machine& m) {
    // The buddy goes first. The other way round, they would move up to `occupant` and no longer be
    // found as `buddy`.
    if (m.buddy) Evict(*m.buddy);
    if (m.occupant) Evict(*m.occupant);
    if (queueMachine == &m) CancelQueue();
    m.reserved = nullptr;
}

void World::SeatBot(Agent& b, Machine& m, float seconds, Seat seat) {
    Occupy(b, m, seat);
    b.Become(AState::Using, seconds);
}

void World::DropClaims(const Agent& a) {
    // Searches all machines, not just those of the current venue, so no claim is left behind
    // elsewhere.
    for (Machine* m : allMachines) {
        if (m->reserved == &a) m->reserved = nullptr;
        if (m->requester == &a) m->requester = nullptr;
    }
}
