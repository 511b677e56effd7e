/*
 * Decides what a tap on the world means and starts the player's answer to it. Tap casts a ray
 * through the pixel and hands the first hit that matters to the handler for a person, a machine, a
 * usable spot or the floor. Where a walk is needed, GoTo frees the player and takes along what to
 * do on arrival. That action runs later, so the ones for people and machines look again at the
 * state they find.
 */
#include "platform/core/lists.h"
#include "platform/scene/camera.h"
#include "platform/scene/physics.h"
#include "world/control/player_control.h"
#include "world/grid_nav.h"
#include "world/world.h"

namespace {

constexpr float TapReach = 200;
constexpr float TalkingDistance = 1.3f;

/// Frees the player from whatever they were doing and walks them there.
void GoTo(Vec3 target, Action arrival = {}) {
    World::I->LeaveAll(*World::I->player);
    World::I->player->MoveTo(target, std::move(arrival));
}

// Runs on arrival, when the machine may have changed hands since the tap. An occupied one leads to
// AttackSheet instead of Occupy, while one that is merely claimed is taken over.
void TakeMachine(Machine& m) {
    World& world = *World::I;
    if (world.player->Training() || !m.Running()) return;
    if (m.occupant) return world.AttackSheet(m);

    // The exchange clears the claim and keeps hold of the bot in one step. Without the Stop, the
    // bot would go on walking to a machine that the player now has.
    if (Agent* pipped = std::exchange(m.reserved, nullptr)) {
        pipped->Stop();
        pipped->Become(AState::Idle, 1);
        pipped->Say("Ủa, máy tui mà?");
    }
    world.Occupy(*world.player, m);
}

void Use(const Interactable& spot) {
    World::I->player->FaceTo(spot.object->Position());
    switch (spot.kind) {
        case Interactable::Kind::Shop: return Ui().ShopSheet();
        case Interactable::Kind::Mirror: return World::I->PlayerFlex();
        case Interactable::Kind::Clothes: return Ui().CosShopSheet(0);
        case Interactable::Kind::Elevator: return World::I->UseElevator(spot);
        default: return Ui().VenueSheet();
    }
}

}  // namespace

// Walls, props and the player's own body let a tap through to what lies behind them. So does
// whatever no walk leads to: the street from the rooftop, the rooftop from the street.
void PlayerControl::Tap(Vec2 pixel) {
    if (World::I->InLeisure()) World::I->StopLeisure();

    const Ray ray = cam->ScreenRay(pixel);
    for (const Physics::Hit& hit : Physics::RaycastAll(ray, TapReach, Physics::Triggers::Hit)) {
        // Joined compares the walkable places nearest to both points, so a hit on something solid
        // still counts when the floor beside it can be reached.
        if (!Nav().Joined(World::I->player->Position(), hit.point)) continue;

        const Object& touched = *hit.collider->object;
        if (Agent* person = touched.GetInParents<Agent>()) {
            if (person->isPlayer) continue;
            return TapAgent(*person);
        }
        if (Machine* m = touched.GetInParents<Machine>()) return TapMachine(*m);
        if (Interactable* spot = touched.GetInParents<Interactable>())
            return TapInteractable(*spot);
        if (IsFloor(*hit.collider)) return TapFloor(hit.point);
    }
}

void PlayerControl::TapAgent(Agent& b) {
    const bool inClass = b.studio && b.state == AState::InClass;
    if (b.isInstructor || inClass || (b.isStreet && b.hideName)) return World::I->AgentSheet(b);

    // GoTo does this again, but the direction below has to be measured from wherever the player is
    // once they have left.
    World::I->LeaveAll(*World::I->player);
    const Vec3 toPlayer = (World::I->player->Position() - b.Position()).Flat();
    // Too short a vector gives no dependable direction, so Right stands in below 0.1. A player 3
    // to the right of the person gets a side of (1, 0, 0) and stops 1.3 to the right.
    const Vec3 side = toPlayer.Length() < 0.1f ? Vec3::Right : toPlayer.Normalized();
    GoTo(b.Position().Flat() + side * TalkingDistance, [b = Ref(&b)] {
        // The person may have gone while the player was walking.
        if (!b || !b->Present()) return;
        World::I->player->FaceTo(b->Position());
        World::I->AgentSheet(*b);
    });
}

void PlayerControl::TapMachine(Machine& m) {
    // Without this, GoTo would take the player off the machine they are already on.
    if (World::I->player->machine == &m) return;
    GoTo(m.front->Position(), [m = Ref(&m)] { TakeMachine(*m); });
}

void PlayerControl::TapInteractable(Interactable& spot) {
    if (spot.kind == Interactable::Kind::Sauna) return World::I->Sauna(spot);
    if (spot.kind == Interactable::Kind::Pool) return World::I->Swim(spot);
    GoTo(spot.StandAt(), [spot = Ref(&spot)] { Use(*spot); });
}

void PlayerControl::TapFloor(Vec3 p) {
    // Floor outside the studios is a place to walk to. Inside one it offers the class, unless the
    // player is already in that studio, where the tap does nothing.
    const auto* studio = FindIn(World::I->studios, [&](const Studio* s) { return s->Contains(p); });
    if (!studio) return GoTo(p);
    if (World::I->player->studio != *studio) Ui().ClassSheet(**studio);
}
