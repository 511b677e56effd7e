/*
 * Takes the snapshot behind the `state` command. GameState::Of begins with what it can tell in any
 * scene, then adds progress, world and sheet only where their global instance exists, so it also
 * works before a gym is open. The helpers copy live objects into plain values, which stay valid
 * when the game moves on.
 */
#include "play/player/game_state.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "play/player/player.h"
#include "progress/game.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Indexed by the number of the agent's state, so the order here has to follow that of AState.
constexpr const char* StateNames[] = {"Idle",  "Walking", "Using",   "Requesting",
                                      "Queue", "WaitPT",  "InClass", "Busy"};

GameState::Name WhoIs(const Agent* agent) {
    return agent ? GameState::Name(agent->displayName) : std::nullopt;
}

GameState::Avatar AvatarOf(const Agent& player) {
    return {.x = player.Position().x,
            .z = player.Position().z,
            .machine = player.machine ? GameState::Name(player.machine->NetId()) : std::nullopt};
}

GameState::Station StationOf(Machine& machine) {
    return {.id = machine.NetId(),
            .type = std::string(NameOf(machine.type)),
            .x = machine.object->Position().x,
            .z = machine.object->Position().z,
            .occupant = WhoIs(machine.occupant),
            .buddy = WhoIs(machine.buddy)};
}

GameState::Person PersonOf(const Agent& agent) {
    return {.name = agent.displayName,
            .x = agent.Position().x,
            .z = agent.Position().z,
            .state = StateNames[static_cast<int>(agent.state)],
            .remote = agent.isRemote};
}

void ReadProgress(const Game& game, GameState& state) {
    state.save = game.save;
    // Clears the token in the copy only; the running game keeps its own.
    state.save->acc.token.clear();
    state.stamina = game.stamina;
    state.clock = game.ClockText();
}

void ReadWorld(const World& world, GameState& state) {
    if (world.venue) state.venue = world.venue->id;
    if (world.player) state.player = AvatarOf(*world.player);
    for (Machine* machine : world.machines) state.machines.push_back(StationOf(*machine));
    // Searches the scene and not `world.bots`, so agents outside that list are told too.
    for (const Agent* agent : Scene::All<Agent>()) state.people.push_back(PersonOf(*agent));
}

}  // namespace

GameState GameState::Of(const Player& player) {
    GameState state{.scene = Scene::Name(), .opened = player.opened, .errors = Log::ErrorCount()};
    if (Game::I) ReadProgress(*Game::I, state);
    if (World::I) ReadWorld(*World::I, state);
    if (UI::I && UI::I->SheetOpen()) state.sheet = UI::I->SheetTitle();
    return state;
}
