#pragma once

#include <gmock/gmock.h>

#include "online/fakes.h"
#include "platform/scene/scene.h"
#include "play/player/played_game.h"
#include "ui/ui.h"
#include "world/world.h"

/// Stops the crowd, so that no bot takes a machine or opens a sheet while a test is looking.
inline void StillTheCrowd() {
    World::I->SetEnabled(false);
    for (Agent* bot : World::I->bots) bot->Stop();
}

/// The whole game, as player 1 of a room that the test speaks for. "Tí", player 2, is there too.
/// The game goes online after its launch, so its frames do not keep to real time.
struct RoomTest : testing::Test {
    RoomTest() {
        api.Answer("/api/me", "{}");
        game.Enter();
        StillTheCrowd();
        Game::I->save.acc.token = "a+b/c=";
        Net::ServerUrl = api.Url();
        Net::Boot();
        game.Until([&] { return !room.fromGame.empty(); });
        Hear(R"({"t":"welcome","id":1,"room":3,"players":[{"id":1},{"id":2,"name":"Tí"}]})");
    }

    /// In a message, "$M" stands for the id of `Bench()`.
    void Hear(const std::string& message) {
        room.toGame.push_back(Replace(message, "$M", Bench().NetId()));
        game->RunFrame();
    }

    /// What the game has sent since this was last asked, with the same "$M".
    std::vector<std::string> Sent() {
        std::vector<std::string> sent = std::exchange(room.fromGame, {});
        for (std::string& message : sent) message = Replace(message, Bench().NetId(), "$M");
        return sent;
    }

    static Machine& Bench() { return *World::I->machines.front(); }

    static std::vector<Agent*> Others() {
        std::vector<Agent*> agents = Scene::All<Agent>();
        std::erase_if(agents, [](const Agent* a) { return !a->isRemote; });
        return agents;
    }

    FakeApi api;
    FakeRoom room;
    LocalGame game{{.save = Regular()}};
};
