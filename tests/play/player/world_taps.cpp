/*
 * Stands in for a finger on a thing in the world. Each public function supplies a test for its own
 * type, and one shared template gathers the scene's objects of that type, keeps those that pass,
 * hands the nearest to the matching PlayerControl handler and runs a frame. No screen position is
 * worked out on the way.
 */
#include "play/player/world_taps.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "play/player/player.h"
#include "world/control/player_control.h"
#include "world/world.h"

namespace {

// Indexed by the numeric value of an Interactable's kind, so the order must follow that enum and a
// new kind needs its name here.
constexpr const char* KindNames[] = {"Shop",     "Mirror", "Reception", "Clothes",
                                     "Elevator", "Pool",   "Sauna"};

template <class T>
void TapNearest(Player& player, const std::string& name, auto isIt, void (*tap)(T&)) {
    if (player.Paused()) Fail("the game is in the background");
    if (!World::I || !World::I->player) Fail("the gym has not opened");

    std::vector<T*> matches = Scene::All<T>();
    std::erase_if(matches, [&](T* candidate) { return !isIt(*candidate); });
    if (matches.empty()) Fail("there is no \"{}\"", name);

    const auto distance = [](const T* match) {
        return Distance(match->object->Position(), World::I->player->Position());
    };
    if (World::I->InLeisure()) World::I->StopLeisure();
    // min needs a non-empty range, which the check above ensures; of equally distant matches the
    // first one wins.
    tap(*std::ranges::min(matches, {}, distance));
    player.RunFrame();
}

}  // namespace

void WorldTaps::OnMachine(Player& player, const std::string& netId) {
    const auto isIt = [&](Machine& machine) { return machine.NetId() == netId; };
    TapNearest(player, netId, isIt, PlayerControl::TapMachine);
}

void WorldTaps::OnPerson(Player& player, const std::string& name) {
    const auto isIt = [&](const Agent& a) { return !a.isPlayer && a.displayName == name; };
    TapNearest(player, name, isIt, PlayerControl::TapAgent);
}

void WorldTaps::OnSpot(Player& player, const std::string& kind) {
    const auto isIt = [&](const Interactable& spot) {
        return KindNames[static_cast<int>(spot.kind)] == kind;
    };
    TapNearest(player, kind, isIt, PlayerControl::TapInteractable);
}
