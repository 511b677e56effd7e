/*
 * Drives the player through the park, the street and the gym gates by touch, stick and guide, and
 * checks the paths, the camera and who gets in. Some tests post raw pointer events that
 * PlayerControl turns into taps, orbits or zoom; others call its tap handlers directly, which
 * leaves screen positions out of it. The walls and floors of the bare town supply the numbers the
 * checks rely on, so moving them in the fixture changes what these tests prove. Camera checks
 * first let it settle, because it follows the player over several frames.
 */
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/scene/camera.h"
#include "platform/scene/physics.h"
#include "world/control/player_control.h"
#include "world/grid_nav.h"
#include "world/world_fixture.h"

struct Walking : WorldTest {
    Walking() {
        world->Travel(*world->FindVenue("park"), Arrival::Teleport);
        // The base constructor hushed the world before this trip, so it is done again on arrival.
        Hush();
    }

    // Frames run between two BeginFrame calls, so each event is handled by itself before the next
    // one is posted.
    static void Post(InputEvent::Type type, Vec2 position, int pointer = MousePointer) {
        Input::Post({.type = type, .pointer = pointer, .position = position});
        Input::BeginFrame();
        RunFrames();
        Input::BeginFrame();
    }

    // Equal points make a plain tap, since the move event then covers no distance.
    static void Drag(Vec2 from, Vec2 to) {
        Post(InputEvent::Type::PointerDown, from);
        Post(InputEvent::Type::PointerMove, to);
        Post(InputEvent::Type::PointerUp, to);
    }
};

TEST_F(Walking, APathGoesRoundAWallAndATargetInsideItMovesOut) {
    GridNav& grid = *GridNav::I;
    Vec3 at{0, 0, 3};
    const std::vector<Vec3> path = grid.FindPath(at, {0, 0, 7});
    EXPECT_THAT(path, testing::SizeIs(testing::AllOf(testing::Ge(2), testing::Le(4))));
    // The exchange hands over the previous point and moves on to the next, so every leg is checked
    // in turn and the last point of the path is left for the check below.
    for (const Vec3 next : path) EXPECT_TRUE(grid.LineFree(std::exchange(at, next), next));
    EXPECT_THAT(at, IsNear(Vec3{0, 0, 7}));

    EXPECT_FALSE(grid.Walkable({0, 0, 5}));
    EXPECT_TRUE(grid.Walkable(grid.FindPath({0, 0, 0}, {0, 0, 5}).back()));
    // The park floor ends at x = 10 and the alley floor starts at x = 30.
    EXPECT_FALSE(grid.Walkable({20, 0, 0})) << "there is no floor between the gyms";
}

TEST_F(Walking, NobodyIsSentIntoAPocketOrTapsTheWayOverAGap) {
    Object* island = Object::Create(FloorPrefix);
    // The slab covers z 16 to 24 with its top at y = 0, level with the park floor, which ends at z
    // = 10. The 6 m gap cuts it off.
    island->Add<BoxCollider>(Vec3{0, -0.5f, 20}, Vec3{8, 1, 8});
    world->ApplyUpgrades();
    EXPECT_FALSE(GridNav::I->Walkable({0, 0, 20}));

    // With a gym's spawn on it, it is a rooftop.
    world->FindVenue("alley")->spawn->SetPosition({0, 0, 20});
    // The moved spawn counts for the grid only once the upgrades are applied again.
    world->ApplyUpgrades();
    EXPECT_TRUE(GridNav::I->Walkable({0, 0, 20}));
    Player().object->SetPosition({0, 0, 9});
    // The camera must come to rest first, or the screen point worked out below would no longer lie
    // over the island when the tap lands.
    RunSeconds(2);
    const Vec3 shown = Camera::Main()->WorldToScreen({0, 0, 20});
    Drag({shown.x, shown.y}, {shown.x, shown.y});
    EXPECT_FALSE(Player().Moving());
}

TEST_F(Walking, SteeringDropsAWalkAndSlidesAlongWalls) {
    // The wall's south face is at z = 4.8. Pushed diagonally into it, the player must gain over
    // 2.5 m along x while z stays below 4.5; the callback fails the test if the dropped walk still
    // reports an arrival.
    Player().object->SetPosition({-2, 0, 3.9f});
    Player().MoveTo({}, [] { FAIL() << "the walk was dropped"; });
    ui.stick = {0.7f, 0.7f};
    RunSeconds(1);
    EXPECT_GT(Player().Position().x, 0.5f);
    EXPECT_LT(Player().Position().z, 4.5f);
}

TEST_F(Walking, OnlyAFirmPushPullsThePlayerOffAMachine) {
    world->Occupy(Player(), MachineNo(0));
    // The weaker push goes first because the player is seated just once: 0.6 leaves them training,
    // 0.8 takes them off.
    for (const float push : {0.6f, 0.8f}) {
        ui.stick = {0, push};
        RunFrames();
        EXPECT_EQ(Player().Training(), push < 0.7f);
    }
}

TEST_F(Walking, APressTapsOrOrbitsByHowFarItMoves) {
    PlayerControl& control = *PlayerControl::I;
    // Bots and trainer are moved out of the way, so that the taps below land on the floor and not
    // on a person.
    for (Agent* bot : world->bots) bot->object->SetPosition({9, 0, 9});
    world->pt->object->SetPosition({9, 0, 9});
    RunSeconds(1);

    // 22 pixels are too far for a tap and too short for an orbit, so nothing happens. 90 pixels
    // turn the yaw by 30, one for every three pixels, and 10 pixels still count as a tap.
    Drag({270, 300}, {292, 300});
    EXPECT_FALSE(Player().Moving());
    EXPECT_EQ(control.yaw, 0);
    Drag({270, 300}, {360, 300});
    EXPECT_FLOAT_EQ(control.yaw, 30);
    Drag({270, 300}, {280, 300});
    EXPECT_TRUE(Player().Moving());
}

TEST_F(Walking, ATapOnAnInstructorAClassMemberOrAnUnnamedPasserByWalksNowhere) {
    Studio& studio = *world->allStudios.at(0);
    Agent& member = *world->bots.at(0);
    member.studio = &studio;
    member.state = AState::InClass;
    Agent& passerBy = *world->bots.at(1);
    passerBy.isStreet = passerBy.hideName = true;
    for (Agent* b : {studio.instructor.Get(), &member, &passerBy}) {
        b->object->SetPosition({6, 0, 0});
        PlayerControl::TapAgent(*b);
        EXPECT_FALSE(Player().Moving()) << b->displayName;
    }

    // An ordinary bot does make the player walk, which shows that the refusals above come from who
    // was tapped.
    PlayerControl::TapAgent(*world->bots.at(2));
    EXPECT_TRUE(Player().Moving());
}

TEST_F(Walking, ATapOnTheHeldMachineOrOnTheOwnClassFloorChangesNothing) {
    world->Occupy(Player(), MachineNo(0));
    PlayerControl::TapMachine(MachineNo(0));
    EXPECT_EQ(Player().machine, &MachineNo(0));
    EXPECT_FALSE(Player().Moving());

    Studio& studio = *world->allStudios.at(0);
    studio.area = {studio.object->Position(), {3, 1, 3}};
    world->Travel(*world->FindVenue("district"), Arrival::Teleport);
    // While the player belongs to this class, a tap on its floor neither opens the class sheet nor
    // starts a walk. Once the membership is cleared, the same tap opens the sheet.
    Player().studio = &studio;
    ui.title.clear();
    PlayerControl::TapFloor(studio.object->Position());
    EXPECT_EQ(ui.title, "");
    EXPECT_FALSE(Player().Moving());
    Player().studio = nullptr;
    PlayerControl::TapFloor(studio.object->Position());
    EXPECT_EQ(ui.title, "class");
}

TEST_F(Walking, TheCameraTakesTheScreensShapeAndCutsAfterALongJump) {
    const Object& camera = *Camera::Main()->object;
    RunSeconds(2);
    EXPECT_NEAR(camera.Position().y, PlayerControl::I->offsetPortrait.y, 0.3f);
    Screen::Set({.width = 960, .height = 540});
    RunFrames();
    EXPECT_NEAR(camera.Position().y, PlayerControl::I->offsetLandscape.y, 0.3f);
    // Restores the default screen, so the jumps below run in the first shape again.
    Screen::Set({});

    for (const float jump : {20, 30}) {
        const float from = camera.Position().x;
        Player().object->SetPosition(Player().Position() + Vec3{jump, 0, 0});
        RunFrames();
        // Right after a jump of 20 m the camera still lags behind, while after 30 m it has covered
        // the whole way at once.
        EXPECT_EQ(camera.Position().x - from > jump - 0.01f, jump > 25) << jump;
        // Lets the camera catch up, so the next jump is measured from rest.
        RunSeconds(3);
    }
}

TEST_F(Walking, TwoFingersZoomWithinLimits) {
    Post(InputEvent::Type::PointerDown, {200, 500}, 0);
    Post(InputEvent::Type::PointerDown, {300, 500}, 1);
    Post(InputEvent::Type::PointerMove, {325, 500}, 1);
    // The fingers go from 100 to 125 pixels apart, and 100 / 125 gives 0.8. At 1 pixel apart the
    // ratio would be far larger, so the zoom stops at its limit of 1.6.
    EXPECT_FLOAT_EQ(PlayerControl::I->zoom, 0.8f);
    Post(InputEvent::Type::PointerMove, {201, 500}, 1);
    EXPECT_FLOAT_EQ(PlayerControl::I->zoom, 1.6f);
}

TEST_F(Walking, TheCameraJumpsInFrontOfAWallAndGlidesBack) {
    const auto distance = [&] {
        return Distance(Camera::Main()->object->Position(), Player().Above(1.5f));
    };
    Player().object->SetPosition({0, 0, 8});
    RunSeconds(2);
    const float behindWall = distance();
    // The wall's north face is at z = 5.2, 2.8 m from the player at z = 8, so a shorter distance
    // means the camera is on the player's side of it.
    EXPECT_LT(behindWall, 2.8f);

    Player().object->SetPosition({8, 0, 8});
    RunSeconds(1);
    // Here the wall no longer blocks the view. After one second the camera is more than 6 m away
    // again, but has gained less than 7 m, so it cannot have snapped back without limit.
    EXPECT_THAT(distance(), testing::AllOf(testing::Gt(6), testing::Lt(behindWall + 7)));
}

TEST_F(Walking, AGymAsksForTheLevelThenForAPassThenLetsThePlayerIn) {
    Venue& alley = *world->FindVenue("alley");
    const auto walkOver = [&] {
        world->GuideTo(alley);
        // A failed ASSERT leaves only this lambda; the test itself goes on to its next check.
        ASSERT_TRUE(RunUntil([&] { return !world->Guiding(); }));
        RunSeconds(3);
    };
    walkOver();
    EXPECT_EQ(ui.toast, "Cần cấp 3 để vào Gym hẻm");
    EXPECT_TRUE(world->onStreet);

    game->AddCo(60);
    walkOver();
    EXPECT_EQ(ui.title, "pass alley");

    ASSERT_TRUE(game->BuyPass(alley.Def(), PassKind::Day));
    walkOver();
    EXPECT_EQ(world->venue, &alley);
    EXPECT_EQ(game->save.venue, "alley");
}

TEST_F(Walking, AShopWithoutAKeeperLeavesNoGapAmongTheKeepersAndCanStillBeFound) {
    ASSERT_EQ(world->keepers.size(), 1u);
    ASSERT_TRUE(world->keepers[0]);
    // The name goes by shop index, not by place in the list: the only keeper is at 0 but belongs
    // to shop 1. GuideToShop takes the shop index too.
    EXPECT_EQ(world->keepers[0]->displayName, Config::KeeperNames[1]);

    world->GuideToShop(1);
    EXPECT_TRUE(world->Guiding());
    EXPECT_EQ(ui.toast, "Đang dẫn đường tới Tiem co chu");
}

TEST_F(Walking, AResumedGuideFindsItsWayBackRoundWalls) {
    world->GuideTo(*world->FindVenue("district"));
    Player().Stop();
    Player().object->SetPosition({0, 0, 8});
    world->ResumeGuide();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Bounds holds a centre and half sizes, so this is the wall, 6 m wide and 0.4 m thick.
            // The condition is tested between runs of frames, which catches a player crossing it
            // on the way.
            EXPECT_FALSE((Bounds{{0, 0, 5}, {3, 1, 0.2f}}).Contains(Player().Position()));
            return !world->Guiding();
        },
        60));
    EXPECT_EQ(ui.toast, "Đã tới Gym quận");
}
