/*
 * Drives a whole game object through its training rules: points into levels, stamina, drinks and
 * daily rewards. The tests set state on the game or its save, call its methods, let time pass with
 * RunSeconds and read the result back. Expected amounts depend on the starting state, such as 30
 * whey, and on what earlier steps of the same test left behind.
 */
#include "progress/game_fixture.h"

namespace {

using testing::ElementsAre;

struct Training : GameTest {
    bool Drink(std::string_view id) {
        return game->Buy(*FindIn(Config::Items, [&](const ItemDef& it) { return it.id == id; }));
    }

    float RecoveryInOneSecond() {
        // Sets stamina directly, without SpendStamina, so no pause after an effort cuts into the
        // measured second.
        game->stamina = 0;
        RunSeconds(1);
        return game->stamina;
    }
};

TEST_F(Training, LevelsFollowMusclePoints) {
    const std::tuple<float, int, float> Cases[] = {
        {0, 0, 0}, {19.9f, 0, 0.995f}, {20, 1, 0}, {1800, 13, 0.5f}, {2000, 14, 1}, {9000, 14, 1},
    };
    for (const auto& [co, level, progress] : Cases) {
        game->save.co = co;
        EXPECT_EQ(game->Level(), level) << co;
        EXPECT_FLOAT_EQ(game->LevelProgress(), progress) << co;
    }
    EXPECT_EQ(game->LevelText(), "Cấp 15 · Huyền thoại phòng gym");
    // 35 lies halfway between 20 and 50, the starts of levels 1 and 2: 1.5 levels out of 14.
    EXPECT_FLOAT_EQ(Game::MuscleOf(35), 1.5f / 14);
    EXPECT_EQ(Game::MuscleOf(2000), 1);
}

TEST_F(Training, AJumpOverSeveralLevelsPaysAndCelebratesOnce) {
    std::vector<int> levels;
    game->LeveledUp.Connect([&](int level) { levels.push_back(level); });
    game->save.co = 45;

    game->AddCo(50);
    game->AddCo(1);

    // Levels count from 0, so the 3 signalled here is shown as 4.
    EXPECT_THAT(levels, ElementsAre(3));
    EXPECT_EQ(game->stamina, 130);
    EXPECT_THAT(History(9), ElementsAre("Whey | Lên cấp 4 | +11 | Số dư 41"));
}

TEST_F(Training, EvenARefusedEffortPutsOffTheRecovery) {
    EXPECT_TRUE(game->SpendStamina(99));
    RunSeconds(1);
    EXPECT_FALSE(game->SpendStamina(3));
    RunSeconds(1.1f);
    // 2.1 seconds have passed since the first effort but only 1.1 since the refused one.
    EXPECT_EQ(game->stamina, 1);

    RunSeconds(20);
    EXPECT_EQ(game->stamina, 100);
}

TEST_F(Training, RecoveryDependsOnRestAndDrinks) {
    EXPECT_NEAR(RecoveryInOneSecond(), 7, 0.01f);
    game->playerOnMachine = true;
    EXPECT_NEAR(RecoveryInOneSecond(), 4, 0.01f);

    ASSERT_TRUE(Drink("pre"));
    EXPECT_NEAR(RecoveryInOneSecond(), 4, 0.01f);
    RunSeconds(20);
    EXPECT_NEAR(RecoveryInOneSecond(), 1.2f, 0.01f);
    RunSeconds(19);
    ASSERT_TRUE(Drink("elec"));
    EXPECT_NEAR(RecoveryInOneSecond(), 12, 0.01f);
}

TEST_F(Training, ASecondDrinkLengthensItsBuffAndWaterStopsAtTheBrim) {
    Drink("elec");
    RunSeconds(50);
    Drink("elec");
    // A buff of 60 seconds has 10 left after 50, and the second drink adds 60.
    EXPECT_NEAR(game->Left("elec"), 70, 0.01f);

    game->stamina = 80;
    Drink("water");
    EXPECT_EQ(game->stamina, 100);
    EXPECT_FALSE(game->Has("water"));

    game->save.whey = 11.9f;
    EXPECT_FALSE(Drink("protein"));
    EXPECT_EQ(game->Today("drink"), 3);
}

TEST_F(Training, QuestsAndMissionsPayOnceADayAndShowOnTheBadge) {
    const QuestDef& types = game->quests.front();
    const MissionDef& reps = *game->Missions().front();
    const int atFirst = game->ClaimableAll();
    EXPECT_EQ(atFirst, 2) << "The free spin and the login gift";

    // Bench counts once, so two different types are not enough and the claims pay nothing until
    // Pull.
    for (const MType type : {MType::Bench, MType::Bench, MType::Run}) game->MarkType(type);
    game->ClaimQuest(types);
    game->ClaimMission(reps);
    EXPECT_EQ(game->save.whey, 30);
    EXPECT_EQ(game->Life("type_Bench"), 0);

    game->MarkType(MType::Pull);
    game->Track("rep", 80);
    EXPECT_EQ(game->ClaimableAll(), atFirst + 3) << "Two quests and a mission";
    for (int time = 0; time < 2; ++time) {
        game->ClaimQuest(types);
        game->ClaimMission(reps);
    }
    EXPECT_EQ(game->save.whey, 30 + 10 + 10);
    EXPECT_EQ(game->save.seasonXp, 80 + 20 + 60);
}

}  // namespace
