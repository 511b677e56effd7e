#include "world/control/fitting_room.h"
#include "world/control/player_control.h"
#include "world/people/pet.h"
#include "world/street/vehicle.h"
#include "world/world_fixture.h"

struct GymLife : WorldTest {
    Studio& Zumba() { return *world->allStudios.at(0); }
    Interactable& Pool() { return *world->venue->object->GetInChildren<Interactable>(); }
};

TEST_F(GymLife, AClassKeepsItsHour) {
    const struct {
        float minute;
        float until;
        bool open;
        const char* start;
    } cases[] = {{58, 2, true, "00:00"}, {10, -10, true, "23:00"}, {15, 45, false, "00:00"}};
    for (const auto& [minute, until, open, start] : cases) {
        game->gameMinutes = 23 * 60 + minute;
        EXPECT_FLOAT_EQ(Zumba().MinutesUntil(), until);
        EXPECT_EQ(Zumba().CanJoin(), open);
        EXPECT_EQ(Zumba().StartText(), start);
    }
}

TEST_F(GymLife, AClassIsAnnouncedFillsAndSendsEverybodyOut) {
    ASSERT_TRUE(RunUntil([&] { return Zumba().announced; }));
    EXPECT_THAT(ui.notices.back(), testing::HasSubstr("lúc 19:00"));
    ASSERT_TRUE(world->JoinClass(*world->bots[0], Zumba()));
    world->PlayerJoin(Zumba());
    EXPECT_FALSE(world->JoinClass(*world->bots[1], Zumba()));
    ASSERT_TRUE(RunUntil([&] { return Player().state == AState::InClass; }));

    ASSERT_TRUE(RunUntil([&] { return !Player().studio; }, 90));
    EXPECT_EQ(game->ClockText(), "19:15");
    EXPECT_EQ(Zumba().Count(), 0);
    EXPECT_LT(Distance(Player().Position(), Zumba().door->Position()), 1.5f);
}

TEST_F(GymLife, AFullClassTurnsThePlayerAwayAndItsEndLetsWalkersGoWhereTheyAre) {
    game->gameMinutes = 18 * 60 + 59.5f;
    RunFrames();
    Agent& walker = *world->bots.at(1);
    walker.object->SetPosition(world->venue->spawn->Position());
    ASSERT_TRUE(world->JoinClass(*world->bots.at(0), Zumba()));
    ASSERT_TRUE(world->JoinClass(walker, Zumba()));
    world->PlayerJoin(Zumba());
    EXPECT_EQ(ui.toast, "Lớp " + Zumba().Title() + " đã đủ người");
    EXPECT_EQ(Player().studio, nullptr);

    game->gameMinutes = 19 * 60 + 1;
    RunFrames();
    ASSERT_EQ(walker.state, AState::Walking);
    const Vec3 underway = walker.Position();
    game->gameMinutes = 19 * 60 + 15;
    RunFrames();
    EXPECT_EQ(walker.studio, nullptr);
    EXPECT_EQ(walker.state, AState::Idle);
    EXPECT_LT(Distance(walker.Position(), underway), 0.2f);
}

TEST_F(GymLife, AnotherGymsInstructorTellsOfAClassThatCannotBeJoined) {
    game->gameMinutes = 18 * 60 + 58;
    world->Travel(*world->FindVenue("park"), Arrival::Teleport);
    world->AgentSheet(*Zumba().instructor);
    EXPECT_TRUE(ui.Option("Vào lớp").disabled);
}

TEST_F(GymLife, TravelEndsASwimWithoutItsReward) {
    world->Swim(Pool());
    ASSERT_TRUE(RunUntil([&] { return world->InLeisure(); }));
    world->Travel(*world->FindVenue("park"), Arrival::Teleport);
    RunSeconds(16);
    EXPECT_EQ(world->VenueAt(Player().Position())->id, "park");
    EXPECT_FALSE(Player().swimming);
    EXPECT_EQ(game->Today("swim"), 0);
}

TEST_F(GymLife, AnExpiredTrialSendsThePlayerToThePark) {
    world->Occupy(Player(), MachineNo(0));
    SkipDays(4);
    EXPECT_EQ(world->venue->id, "park");
    EXPECT_EQ(Player().machine, nullptr);
    EXPECT_THAT(ui.notices, testing::Contains(testing::StartsWith("Hết 3 ngày tập thử Gym quận")));
}

TEST_F(GymLife, ASecondDanceDuringTheFirstStillGivesTheWornPoseBackAndPaysOnce) {
    const float whey = game->save.whey;
    for (int i = 0; i < 2; ++i) {
        world->AgentSheet(*world->tiktokers.at(0));
        ui.Choose("Nhảy chung 1 clip");
        RunSeconds(4);
        EXPECT_EQ(Player().flexPose, Pose::Dance);
    }
    RunSeconds(3);
    EXPECT_EQ(Player().flexPose, Pose::Flex);
    EXPECT_EQ(game->save.whey, whey + Config::TikTokWhey);
}

TEST_F(GymLife, ATriedOnItemReplacesItsSlotUntilTheTryOnIsCleared) {
    world->TryOn({"pet_heo", "no such item"});
    world->TryOn({"pet_corgi"});
    EXPECT_THAT(world->tryOn, testing::ElementsAre("pet_corgi"));
    const Ref<Pet> pet = Player().pet;
    ASSERT_TRUE(pet);

    world->ClearTryOn();
    EXPECT_FALSE(pet);
}

TEST_F(GymLife, APetJoinsTheCloseUpAndLeavesWithIt) {
    world->TryOn({"pet_corgi"});
    for (const bool closeUp : {true, false}) {
        PlayerControl::I->closeUp = closeUp;
        RunSeconds(0.1f);
        Player().pet->object->ForEach(
            [&](Object& part) { EXPECT_EQ(part.layer == FittingRoom::Layer, closeUp); });
    }
}

TEST_F(GymLife, ARemoteLookOutOfRangeIsClamped) {
    const Look look =
        World::RemoteLook({.skin = -5, .hairStyle = 99, .lv = INT32_MAX, .items = {"?"}});
    EXPECT_EQ(look.skin, Config::SkinTones.front());
    EXPECT_EQ(look.hairStyle, Look::LongHair);
    EXPECT_EQ(look.form, Look::TopForm);
}

TEST_F(GymLife, AMotorbikeStopsForThePlayerAndHonks) {
    Vehicle& bike = *world->vehicles.at(0);
    const Vec3 inTheWay{bike.object->Position().x + 3, 0, bike.lane};
    Player().object->SetPosition(inTheWay);
    ASSERT_TRUE(RunUntil([&] { return bike.rider->bubbleT > 0; }, 3));
    EXPECT_LT(bike.object->Position().x, inTheWay.x - 2);
}
