/*
 * Checks what a game keeps between launches and what it fetches while running. The first test runs
 * two games one after the other on the same data folder; the second serves a contest name over a
 * local HTTP stub.
 */
#include <gmock/gmock.h>

#include "catalog/config.h"
#include "play/player/played_game.h"
#include "support/http_stub.h"

namespace {

TEST(Progress, ANewPlayerStartsRestedOnTrialAndIsRememberedTheNextDay) {
    TempFolder folder;
    {
        ChildGame game({.dataDir = folder.Path()});
        game.Enter();
        game.Wait(16);
        EXPECT_EQ(game.State().stamina, 100);
        EXPECT_EQ(game.State().clock, "18:56");
        EXPECT_EQ(game.State().save->venue, "district");
        game.Play("skip 86400\nwait 6");
    }

    // The skipped 86400 seconds are one whole day, so the first run covers two dates and this
    // launch adds the third.
    ChildGame game({.dataDir = folder.Path(), .now = "2026-12-28T03:00:00Z"});
    game.Enter();
    EXPECT_EQ(game.State().save->loginStreak, 3);
}

TEST(Progress, LiveContentComesFromTheAddressGivenAtLaunch) {
    HttpStub server;
    server.Queue({.body = R"({"version":2,"contestName":"Cúp Tết"})"});
    LocalGame game({.contentUrl = server.Url("/live-content.json")});

    game.Enter();
    game.Until([] { return Config::ContestName == "Cúp Tết"; });
}

}  // namespace
