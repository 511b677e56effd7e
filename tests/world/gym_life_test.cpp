/*
 * Runs the world without its screens and follows life in the gym: classes, travel, swims, dances,
 * try-ons, remote players, street traffic and the reactions to a new level. Tests set the clock or
 * positions directly, call World, then run frames or seconds until the outcome appears, reading
 * messages from the fixture's ui. Because walking, class hours and reactions advance with the
 * frames, a value set by hand often takes effect only after RunFrames. The rider test also depends
 * on the exact order of random draws.
 */
#include "catalog/config.h"
#include "character/chibi.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/control/fitting_room.h"
#include "world/control/player_control.h"
#include "world/people/pet.h"
#include "world/street/vehicle.h"
#include "world/world_fixture.h"

struct GymLife : WorldTest {
    Studio& Zumba() { return *world->allStudios.at(0); }
    // Takes the first Interactable under the current venue, so that venue has to be the one with
    // the pool.
    Interactable& Pool() { return *world->venue->object->GetInChildren<Interactable>(); }
};

TEST_F(GymLife, AClassKeepsItsHour) {
    // Classes begin on the hour and run for 15 minutes. At 23:58 the next is 2 minutes off; at
    // 23:10 the current one began 10 minutes ago, hence -10, and can still be joined; at 23:15 it
    // is over, and the next starts in 45 minutes, past midnight.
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
    // The first bot and the player have taken both places, so a second bot is refused.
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
    // Placed at the venue's spawn so that the walker is still on the way when the class starts.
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
    // Jumps to the end of the class. Someone who never reached the room must simply stop there,
    // within 0.2 of the last position, instead of being put at the door.
    game->gameMinutes = 19 * 60 + 15;
    RunFrames();
    EXPECT_EQ(walker.studio, nullptr);
    EXPECT_EQ(walker.state, AState::Idle);
    EXPECT_LT(Distance(walker.Position(), underway), 0.2f);
}

TEST_F(GymLife, AnotherGymsInstructorTellsOfAClassThatCannotBeJoined) {
    // Two minutes before the hour a class can normally be joined, so the disabled option comes
    // from the player being at another venue.
    game->gameMinutes = 18 * 60 + 58;
    world->Travel(*world->FindVenue("park"), Arrival::Teleport);
    world->AgentSheet(*Zumba().instructor);
    EXPECT_TRUE(ui.Option("Vào lớp").disabled);
}

TEST_F(GymLife, TravelEndsASwimWithoutItsReward) {
    world->Swim(Pool());
    ASSERT_TRUE(RunUntil([&] { return world->InLeisure(); }));
    world->Travel(*world->FindVenue("park"), Arrival::Teleport);
    // Runs on so that a swim still going after the move would show itself by pulling the player
    // back or counting towards today.
    RunSeconds(16);
    EXPECT_EQ(world->VenueAt(Player().Position())->id, "park");
    EXPECT_FALSE(Player().swimming);
    EXPECT_EQ(game->Today("swim"), 0);
}

TEST_F(GymLife, AnExpiredTrialSendsThePlayerToThePark) {
    // Seated first, to show that losing the gym also takes the player off its machine.
    world->Occupy(Player(), MachineNo(0));
    SkipDays(4);
    EXPECT_EQ(world->venue->id, "park");
    EXPECT_EQ(Player().machine, nullptr);
    EXPECT_THAT(ui.notices, testing::Contains(testing::StartsWith("Hết 3 ngày tập thử Gym quận")));
}

TEST_F(GymLife, ASecondDanceDuringTheFirstStillGivesTheWornPoseBackAndPaysOnce) {
    // The second dance begins 4 s into the first, while the pose is already Dance. Had it
    // remembered that as the worn pose, the player would never return to Flex. The whey is
    // compared with its value before both, so only one payment is allowed.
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
    // A Ref turns false once its object is destroyed, so the later check proves that the pet
    // itself is gone, not just the player's link to it.
    const Ref<Pet> pet = Player().pet;
    ASSERT_TRUE(pet);

    world->ClearTryOn();
    EXPECT_FALSE(pet);
}

TEST_F(GymLife, APetJoinsTheCloseUpAndLeavesWithIt) {
    world->TryOn({"pet_corgi"});
    // Goes in and out of the close-up, since the pet's parts must move to the fitting room's layer
    // and also leave it again. All parts are checked, because one left behind would be on a
    // different layer from the rest.
    for (const bool closeUp : {true, false}) {
        PlayerControl::I->closeUp = closeUp;
        RunSeconds(0.1f);
        Player().pet->object->ForEach(
            [&](Object& part) { EXPECT_EQ(part.layer == FittingRoom::Layer, closeUp); });
    }
}

TEST_F(GymLife, ARemoteLookOutOfRangeIsClamped) {
    // These values are past both ends: -5 becomes the first skin tone, 99 the last allowed hair
    // style and the huge level the top form. INT32_MAX would also overflow if anything were added
    // to it before clamping. The unknown item must be tolerated.
    const Look look =
        World::RemoteLook({.skin = -5, .hairStyle = 99, .lv = INT32_MAX, .items = {"?"}});
    EXPECT_EQ(look.skin, Config::SkinTones.front());
    EXPECT_EQ(look.hairStyle, Look::LongHair);
    EXPECT_EQ(look.form, Look::TopForm);
}

TEST_F(GymLife, ARemotePlayerWithoutItemsWearsNothingSpecial) {
    Agent& stranger = world->SpawnRemote("Khách", Player().Position(), {.muscle = 7});
    EXPECT_EQ(stranger.aura, 0);
    EXPECT_EQ(stranger.effect, Agent::NoEffect);
    EXPECT_EQ(stranger.flexPose, Pose::Flex);
    EXPECT_EQ(stranger.petId, Agent::NoPet);

    world->RebuildRemote(stranger, {.items = {"fx_fire", "pose_heart", "pet_heo"}});
    EXPECT_EQ(stranger.effect, "fx_fire");
    EXPECT_EQ(stranger.flexPose, Chibi::FlexPose(Config::Cos("pose_heart")->style));
    const Ref<Pet> pet = stranger.pet;
    ASSERT_TRUE(pet);

    // Asking for the pet already there keeps the same object, while an unknown name removes it.
    world->SetPet(stranger, "pet_heo");
    EXPECT_EQ(stranger.pet, pet);
    world->SetPet(stranger, "no such pet");
    EXPECT_FALSE(pet);
    EXPECT_FALSE(stranger.pet);
}

TEST_F(GymLife, TryingOnAPoseOrAnEffectKeepsTheWornOnesAndAnEmptyClearBuildsNothing) {
    const Ref<Chibi> figure = Player().chibi;
    // Nothing is being tried on, so the figure must stay the very same object instead of being
    // built again.
    world->ClearTryOn();
    EXPECT_EQ(Player().chibi, figure);

    const Pose worn = Player().flexPose;
    const std::string effect = Player().effect;
    world->TryOn({"pose_heart", "fx_fire"});
    // Trying on does build a new figure, yet the pose and effect stored on the player remain the
    // worn ones.
    EXPECT_NE(Player().chibi, figure);
    EXPECT_EQ(Player().flexPose, worn);
    EXPECT_EQ(Player().effect, effect);
}

TEST_F(GymLife, AMotorbikeStopsForThePlayerAndHonks) {
    Vehicle& bike = *world->vehicles.at(0);
    // Three ahead of the bike in its own lane; bikes here ride towards larger x. By the time its
    // rider speaks, the bike may have covered less than 1 of those 3, leaving a gap of more than
    // 2.
    const Vec3 inTheWay{bike.object->Position().x + 3, 0, bike.lane};
    Player().object->SetPosition(inTheWay);
    ASSERT_TRUE(RunUntil([&] { return bike.rider->bubbleT > 0; }, 3));
    EXPECT_LT(bike.object->Position().x, inTheWay.x - 2);
}

// Replays the fixture's seed: a vehicle's place and speed, then its rider's sex, look and muscle,
// then for a motorbike alone the helmet's chance and, when it wins, the helmet's colour.
TEST_F(GymLife, RidersDrawTheirLookMuscleAndHelmetInTurn) {
    constexpr std::size_t MostLookDraws = 40;
    Random::Seed(1);
    std::vector<float> drawn(1 << 16);
    for (float& value : drawn) value = Random::Value();
    // Finds the draw that produced a value by repeating the range formula: for 7 to 10, a draw of
    // 0.5 gives 8.5. Exact comparison works only while the game computes it the same way. Returns
    // drawn.size() when there is no match.
    const auto find = [&](std::size_t from, float low, float high, float value) {
        std::size_t at = from;
        while (at < drawn.size() && low + (high - low) * drawn[at] != value) ++at;
        return at;
    };

    // Index of the last draw the previous vehicle used. The next vehicle takes its place from last
    // + 1 and its speed from last + 2.
    std::size_t last = 0;
    for (int i = 0; i < Config::StreetMotos + Config::StreetBikes; ++i) {
        SCOPED_TRACE(Format("vehicle {}", i));
        const Vehicle& vehicle = *world->vehicles.at(i);
        const Chibi& rider = *vehicle.rider->chibi;
        const bool motor = i < Config::StreetMotos;
        const std::size_t speed =
            motor ? find(last, 7, 10, vehicle.speed) : find(last, 3.2f, 4.4f, vehicle.speed);
        ASSERT_LT(speed, drawn.size());
        // The first vehicle is exempt, as the draws made before the street was filled are not
        // counted here.
        if (i > 0) {
            EXPECT_EQ(speed, last + 2);
        }

        EXPECT_EQ(rider.female, drawn[speed + 1] < 0.4f);
        const std::size_t muscle = find(speed + 2, 0, 0.25f, rider.muscle);
        // The look takes a varying number of draws, so the muscle is searched for; the bound keeps
        // a chance match much further on from passing.
        ASSERT_LE(muscle, speed + 2 + MostLookDraws);
        last = muscle;
        if (!motor) continue;

        const bool helmet = std::ranges::any_of(
            rider.head->Children(), [](const Object* o) { return o->name == "Non bao hiem"; });
        // With the muscle at 20, the chance is 21. A helmet also uses 22 for its colour, so the
        // next speed is at 24; without one it is at 23.
        EXPECT_EQ(helmet, drawn[++last] < 0.7f);
        if (helmet) ++last;
    }
}

// Adds helpers for watching how nearby bots react when LeveledUp is emitted. The two sets of lines
// tell a plain level from a new form, so they must match the texts the bots use.
struct LevelUp : GymLife {
    static constexpr std::array LevelLines = {"Ủa sao to ra vậy?", "Ăn gì mà lớn nhanh vậy",
                                              "Chúc mừng lên cấp!"};
    static constexpr std::array EvolutionLines = {"Trời ơi khác hẳn luôn!", "Ủa ai đây?",
                                                  "Đô quá trời!"};

    /// Puts the bots that far east of the player, in list order, the first one lazy.
    std::vector<Agent*> Around(std::initializer_list<float> distances) {
        std::vector<Agent*> placed;
        for (const float distance : distances) {
            Agent& bot = *world->bots.at(placed.size());
            bot.object->SetPosition(Player().Position() + Vec3{distance, 0, 0});
            bot.lazy = placed.empty();
            // Clears earlier speech, so that a bubble found later can only be a reaction to the
            // test.
            bot.ClearBubble();
            placed.push_back(&bot);
        }
        return placed;
    }

    // The time left is checked too, because the bubble's text alone does not show that it is still
    // being spoken.
    static bool SaysOneOf(const Agent& bot, std::span<const char* const> lines) {
        return bot.bubbleT > 0 && std::ranges::find(lines, bot.bubble) != lines.end();
    }
};

TEST_F(LevelUp, WithinAFormTheTwoNearestEagerBotsCongratulateAndTheUnlockedGymIsNamed) {
    game->save.name = "Tèo";
    const std::vector<Agent*> bots = Around({2, 9, 5, 8, 3});
    // The signal carries a zero-based level: 2 is announced as level 3 and named by LevelName[2].
    game->LeveledUp.Emit(2);
    RunSeconds(1.3f);

    EXPECT_EQ(ui.toast, Format("Lên cấp 3: {}! Thể lực tối đa {}", Config::LevelName[2],
                               RoundToInt(game->MaxStamina())));
    EXPECT_THAT(ui.notices, testing::ElementsAre("Tèo vừa lên cấp 3 · " + Config::LevelName[2],
                                                 "Đã mở khóa Gym hẻm. Mở Bản đồ để tới đó."));
    const std::vector<bool> spoke = {
        SaysOneOf(*bots[0], LevelLines), SaysOneOf(*bots[1], LevelLines),
        SaysOneOf(*bots[2], LevelLines), SaysOneOf(*bots[3], LevelLines),
        SaysOneOf(*bots[4], LevelLines)};
    // The speakers are the bots at 5 and 8. The one at 3 is nearer but later in the list and stays
    // silent, so list order matters here, not distance alone. The lazy bot at 2 and the one at 9
    // are silent too.
    EXPECT_THAT(spoke, testing::ElementsAre(false, false, true, true, false));
    EXPECT_EQ(Player().bubble, "Lên cấp rồi!");
}

TEST_F(LevelUp, ANewFormEvolvesOnceAndTheLevelToastFollows) {
    game->save.name = "Tèo";
    const std::vector<Agent*> bots = Around({2, 10, 9.5f});
    game->LeveledUp.Emit(3);

    // No time is run before these checks, so the reaction to a new form must be immediate. The
    // lazy bot keeps quiet, 10 is already too far and 9.5 is near enough.
    EXPECT_FALSE(SaysOneOf(*bots[0], EvolutionLines));
    EXPECT_FALSE(SaysOneOf(*bots[1], EvolutionLines));
    EXPECT_TRUE(SaysOneOf(*bots[2], EvolutionLines));
    EXPECT_THAT(ui.toast, testing::StartsWith("Lên cấp 4: "));
    EXPECT_THAT(ui.notices, testing::ElementsAre(
                                "Tèo vừa tiến hóa thành dáng " + Game::FormNameOfPlayer(1) + "!",
                                "Tèo vừa lên cấp 4 · " + Config::LevelName[3]));

    ui.notices.clear();
    // The next level belongs to the same form, so it must not announce another evolution.
    game->LeveledUp.Emit(4);
    EXPECT_THAT(ui.notices, testing::Not(testing::Contains(testing::HasSubstr("tiến hóa"))));
}
