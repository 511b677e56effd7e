/*
 * Checks life outside the gyms in a running game. GuidedWalk follows the map's directions from
 * each gym to the others and to the shops, testing every frame's step against the walls.
 * OnTheStreet watches traffic, walkers and filmers from the sidewalk, and the last tests follow
 * the camera through elevator rides and long walks. Most advance the game in long frames, which
 * makes many minutes of game time affordable.
 */
#include <gmock/gmock.h>

#include "platform/core/lists.h"
#include "platform/scene/camera.h"
#include "play/obstacles.h"
#include "play/player/played_game.h"
#include "progress/game.h"
#include "world/street/vehicle.h"
#include "world/world.h"

namespace {

/// More than it takes to walk the whole street.
constexpr float LongestWalk = 150;
/// A step longer than this is an elevator's.
constexpr float LongestStep = 20;

/// A player who sets out from one gym, again and again.
struct GuidedWalk : testing::TestWithParam<std::string> {
    GuidedWalk() { game.Enter(); }

    // Teleports back first, so every walk starts from the gym under test, wherever the last one
    // ended.
    void OpenMapAtHome() {
        World::I->Travel(*World::I->FindVenue(GetParam()), Arrival::Teleport);
        game.Play("wait 0.1\ntap \"Bản đồ\"\nwait 0.3");
    }

    // An ASSERT here leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void WalkToTheEnd() {
        ASSERT_TRUE(World::I->Guiding());
        const Obstacles obstacles;
        const Agent& player = *World::I->player;
        for (const float start = Time::Now(); World::I->Guiding();) {
            const Vec3 from = player.Position();
            game->RunFrame(Player::LongFrameSeconds);
            const Vec3 to = player.Position();
            // Checks the line between two frames, not just its ends, since a long frame could
            // carry the player across a thin wall. Jumps by elevator are exempt, as they pass
            // through floors and walls by design.
            ASSERT_TRUE(Distance(from, to) > LongestStep || !obstacles.Between(from, to))
                << "through a wall at " << to.x << ", " << to.z;
            // Game time, not real time; it ends a walk that is stuck and would otherwise guide
            // forever.
            ASSERT_LT(Time::Now() - start, LongestWalk);
        }
    }

    LocalGame game{{.save = Veteran(GetParam())}};
};

TEST_P(GuidedWalk, ReachesEveryOtherGymWithoutPassingThroughAWall) {
    for (const Venue* gym : World::I->venues) {
        if (gym->id == GetParam()) continue;

        SCOPED_TRACE("to " + gym->id);
        OpenMapAtHome();
        game.Tap(gym->Def().name);
        game.Tap("Chỉ đường đi bộ");
        ASSERT_NO_FATAL_FAILURE(WalkToTheEnd());

        EXPECT_EQ(game.State().venue, gym->id);
        EXPECT_LT(FlatDistance(World::I->player->Position(), gym->spawn->Position()), 1);
        EXPECT_TRUE(game.Shows("Đã tới " + gym->Def().name));
    }
    // Walking is free and earns nothing, so the balance is still the one the save began with.
    EXPECT_EQ(Game::I->save.whey, Regular().whey);
}

TEST_P(GuidedWalk, ReachesBothShopsAndTheirKeepersWithoutPassingThroughAWall) {
    const Street& street = *Street::I;
    ASSERT_EQ(Count(street.shops), 2);
    for (int shop = 0; shop < Count(street.shops); ++shop) {
        SCOPED_TRACE("to " + street.shopNames[shop]);
        OpenMapAtHome();
        game.Tap(street.shopNames[shop]);
        ASSERT_NO_FATAL_FAILURE(WalkToTheEnd());

        EXPECT_EQ(street.ShopAt(World::I->player->Position()), shop);
        // Keepers are stored in the order of the shops, so one index serves both.
        EXPECT_THAT(Config::KeeperTalk, testing::Contains(World::I->keepers[shop]->bubble));
        EXPECT_TRUE(Ui().SheetOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(From, GuidedWalk,
                         testing::Values("park", "alley", "district", "premium", "rooftop"),
                         [](const auto& info) { return info.param; });

/// A player on the sidewalk before the district gym.
struct OnTheStreet : testing::Test {
    OnTheStreet() {
        game.Enter();
        World::I->player->object->SetPosition(Street::I->Gate("district")->Position());
        game.Wait(2);
    }

    /// How far each vehicle drives in that many seconds.
    std::vector<float> Driven(float seconds) {
        const std::vector<Ref<Vehicle>>& vehicles = World::I->vehicles;
        std::vector<float> metres(vehicles.size());
        std::vector<float> before(vehicles.size());
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            for (int i = 0; i < Count(vehicles); ++i) before[i] = vehicles[i]->object->Position().x;
            game->RunFrame(Player::LongFrameSeconds);
            for (int i = 0; i < Count(vehicles); ++i) {
                // Distance in the vehicle's own direction: with dir -1, going from x 10 to 9 gives
                // 1. A jump back, as when a vehicle starts its lane over, would come out negative
                // and counts as 0.
                const float step =
                    vehicles[i]->dir * (vehicles[i]->object->Position().x - before[i]);
                metres[i] += std::max(step, 0.0f);
            }
        }
        return metres;
    }

    LocalGame game{{.save = Regular()}};
};

TEST_F(OnTheStreet, TrafficStillMovesAfterHalfAnHourAndAfterAJam) {
    Object& player = *World::I->player->object;
    const Vec3 sidewalk = player.Position();
    // Standing in the lane makes the jam: the vehicles behind have two minutes to pile up before
    // anything is measured.
    player.SetPosition(VecExt::With(sidewalk, {.z = Street::I->laneEast}));
    Driven(120);
    // At least one vehicle stands perfectly still for a whole second.
    EXPECT_THAT(Driven(1), testing::Contains(0));
    for (const Vehicle* a : World::I->vehicles) {
        for (const Vehicle* b : World::I->vehicles) {
            if (a == b || a->lane != Street::I->laneEast || b->lane != a->lane) continue;
            // Positions are the vehicles' middles, so a gap of half of both lengths is where
            // bumpers touch. For lengths 4 and 2 they must be more than 3 apart.
            EXPECT_GT(Distance(a->object->Position(), b->object->Position()),
                      (a->len + b->len) / 2);
        }
    }

    player.SetPosition(sidewalk);
    Driven(30 * 60);
    ASSERT_EQ(Count(World::I->vehicles),
              Config::StreetMotos + Config::StreetBikes + Config::StreetCars);
    // More than 40 in 20 seconds is an average above 2 a second, so no vehicle is left over from
    // the jam.
    EXPECT_THAT(Driven(20), testing::Each(testing::Gt(40)));

    for (const Agent* walker : World::I->walkers) {
        EXPECT_TRUE(Agent::CanStand(walker->Position())) << walker->displayName;
    }
}

TEST_F(OnTheStreet, AFilmersPromptLeadsToADanceThatPays) {
    const Agent& filmer = *World::I->tiktokers.at(0);
    World::I->player->object->SetPosition(filmer.Position() + filmer.object->Right() * 2);
    game.Wait(0.2);
    game.Tap("Quay TikTok chung với " + filmer.displayName);
    game.Tap("Nhảy chung 1 clip");
    game.Until("Clip lên xu hướng!", 7);
    EXPECT_EQ(Game::I->save.whey, Regular().whey + Config::TikTokWhey);
}

TEST(Elevator, GoesDownToTheLobbyAndUpAgainWhileThePassLasts) {
    LocalGame game({.save = Veteran("rooftop")});
    game.Enter();
    const auto ride = [&](std::string_view toast) {
        game.Do("spot Elevator");
        game.Until(toast);
        // One frame more lets the camera take its place at the new floor. It must then stay there,
        // not drift over from the old one during the second that follows.
        game->RunFrame();
        const Vec3 arrivalView = Camera::Main()->object->Position();
        game.Wait(1);
        EXPECT_LT(Distance(Camera::Main()->object->Position(), arrivalView), 0.1f) << toast;
    };
    ride("Xuống sảnh Sky Tower");
    EXPECT_TRUE(World::I->onStreet);
    ride("Đã tới Gym sân thượng");
    EXPECT_FALSE(World::I->onStreet);

    ride("Xuống sảnh Sky Tower");
    // Taken away while the player is down in the lobby, so the next ride up is refused with a
    // sheet and leaves them on the street.
    Game::I->save.passes.clear();
    game.Do("spot Elevator");
    game.Until([] { return Ui().SheetOpen(); });
    EXPECT_TRUE(World::I->onStreet);
}

TEST(FollowCamera, KeepsItsDistanceOnTheWayFromOneEndOfTownToTheOther) {
    LocalGame game({.save = Veteran("park")});
    game.Enter();
    game.Wait(1);
    const auto distance = [] {
        return Distance(Camera::Main()->object->Position(), World::I->player->Position());
    };
    for (const char* gym : {"alley", "district", "premium"}) {
        World::I->GuideTo(*World::I->FindVenue(gym));
        while (World::I->Guiding()) {
            const float before = distance();
            game->RunFrame(Player::LongFrameSeconds);
            // Compares each frame with the one before, so it catches sudden jumps of the camera
            // and allows a gradual change. Each walk starts where the last one ended.
            ASSERT_NEAR(distance(), before, 0.6f) << "on the way to " << gym;
        }
    }
}

}  // namespace
