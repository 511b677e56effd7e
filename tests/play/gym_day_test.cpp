/*
 * Plays the gym's activities through the screen and checks what they pay. The tests drive a
 * GymVisit: they enter a class or go to a spot, tap by the texts shown, and then compare the words
 * on screen with the save, the player or `Game::I`. Moving the game clock with SetClock stands in
 * for sitting through a class. The fixed Whey figures rest on the 100 that GymVisit's constructor
 * sets.
 */
#include "play/gym_visit.h"

namespace {

constexpr std::array ZumbaMoves = {"TRÁI", "PHẢI", "VỖ TAY", "XOAY"};

/// The move that is called shows twice: on its button and on the card.
std::string AwaitCue(LocalGame& game) {
    // FindIn gives a pointer into ZumbaMoves, which has static storage, so it stays valid after
    // the lambda that sets it.
    const char* const* called = nullptr;
    game.Until([&] {
        const std::vector<std::string> texts = game.Texts();
        called = FindIn(ZumbaMoves, [&](auto move) { return std::ranges::count(texts, move) > 1; });
        return called != nullptr;
    });
    return *called;
}

struct Classes : testing::Test, GymVisit {
    Classes() : GymVisit(Veteran("district")) {}
};

TEST_F(Classes, ZumbaCountsOnePressABeatAndPaysForTheCombo) {
    JoinClass(ClassKind::Zumba);
    for (int beat = 0; beat < 5; ++beat) {
        const std::string move = AwaitCue(game);
        game.Tap(move);
        // The second press on a beat must not count: ten taps in five beats still have to give a
        // combo of 5.
        game.Tap(move);
    }
    EXPECT_TRUE(game.Shows("TUYỆT! x5"));
    EXPECT_TRUE(game.Shows("Điểm 8 · Combo 5"));
    EXPECT_EQ(Save().whey, 101);
    // The gain expected is 5 * 0.6 * 1.2 = 3.6, measured from the value that a Veteran save starts
    // with.
    EXPECT_NEAR(Save().co - Veteran("").co, 5 * 0.6f * 1.2f, 0.01f);

    const std::string move = AwaitCue(game);
    // The tap below is the called move, so it is the empty stamina alone that makes it a miss,
    // ending the combo and leaving the score at 8.
    Game::I->stamina = 0;
    game.Tap(move);
    EXPECT_TRUE(game.Shows("SAI NHỊP"));
    EXPECT_TRUE(game.Shows("Hết thể lực!"));
    EXPECT_TRUE(game.Shows("Điểm 8 · Combo 0"));

    FinishClass(ClassKind::Zumba);
    EXPECT_TRUE(game.Shows("Tèo vừa hoàn thành lớp Zumba với 8 điểm"));
    EXPECT_EQ(Save().whey, 101 + 8);
    EXPECT_FALSE(game.Shows("Rời lớp"));
}

TEST_F(Classes, SpinScoresWhileTheCadenceIsInTheZone) {
    JoinClass(ClassKind::Spin);
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Điểm 0 · Đạp nhanh lên"));
    // Tapping inside the polled condition means pedalling only while the game asks for more speed.
    // The space after the 3 keeps a score such as 30 from matching.
    game.Until([&] {
        if (game.Shows("Đạp nhanh lên")) game.Tap("ĐẠP!");
        return game.Shows("Điểm 3 ");
    });
    EXPECT_GT(Me().drive, 0);

    FinishClass(ClassKind::Spin);
    EXPECT_TRUE(game.Shows("với 3 điểm"));
    EXPECT_EQ(Me().drive, -1);
}

TEST_F(Classes, YogaScoresAndRestoresWhileTheButtonFollowsTheBreath) {
    JoinClass(ClassKind::Yoga);
    EXPECT_TRUE(game.Shows("HÍT VÀO…")) << "every class begins with breathing in";
    // The button stays held past the turn to breathing out, so this whole breath out is done
    // wrongly and must leave `co` unchanged.
    game.Play("hold \"GIỮ ĐỂ HÍT VÀO\"\nuntil \"THỞ RA…\"");
    const float co = Save().co;
    game.Wait(0.1);
    EXPECT_TRUE(game.Shows("Thả nút để thở ra"));
    game.Until("HÍT VÀO…");
    EXPECT_EQ(Save().co, co);

    Game::I->stamina = 0;
    // The button is still held from above, so the breath in is followed too, and it is let go as
    // the breath out begins. From zero, 6 * (6 + 7) = 78 is expected, give or take 1.
    game.Play("until \"THỞ RA…\"\nrelease\nuntil \"HÍT VÀO…\"");
    EXPECT_NEAR(Game::I->stamina, 6 * (6 + 7), 1) << "the breath, on top of the usual recovery";

    FinishClass(ClassKind::Yoga);
    EXPECT_FALSE(game.Shows("với 0 điểm"));
    EXPECT_EQ(Game::I->Today("class"), 1);
}

TEST_F(Classes, LeavingEarlyPaysNothingAndItsScoreIsNotCarriedToTheNextClass) {
    JoinClass(ClassKind::Zumba);
    // A press that scores, so that a score carried into the next class would show up as something
    // other than 0.
    game.Tap(AwaitCue(game));
    game.Tap("Rời lớp");
    EXPECT_EQ(Me().studio, nullptr);
    EXPECT_EQ(Save().whey, 100);

    SetClock(ClassKind::Yoga, 14);
    World::I->PlayerJoin(StudioOf(ClassKind::Yoga));
    game.Wait(0.1);
    FinishClass(ClassKind::Yoga);
    EXPECT_TRUE(game.Shows("với 0 điểm"));
}

TEST_F(Classes, AnInstructorStopsDancingWhenTheClassEndedWhileThePlayerWasAway) {
    const Studio& zumba = StudioOf(ClassKind::Zumba);
    SetClock(ClassKind::Zumba, 1);
    game.Wait(0.1);
    World::I->Teleport(*World::I->FindVenue("alley"));
    SetClock(ClassKind::Zumba, 20);
    World::I->Teleport(*World::I->FindVenue("district"));
    EXPECT_EQ(zumba.instructor->state, AState::Busy);
}

TEST(Leisure, PoolAndSaunaRefillEveryTimeAndPayOnceADay) {
    GymVisit visit(Veteran("premium"));
    // The Whey is a running total from 100: the first visit to each spot adds 10 and the repeats
    // add nothing, so the order of the rows matters.
    const struct {
        std::string spot, toast;
        float whey;
    } turns[] = {
        {"Pool", "Bơi xong: đầy thể lực, +10 Whey", 110},
        {"Sauna", "Xông hơi xong: đầy thể lực, +10 Whey", 120},
        {"Pool", "Bơi xong: đầy thể lực", 120},
        {"Sauna", "Xông hơi xong: đầy thể lực", 120},
    };
    for (const auto& [spot, toast, whey] : turns) {
        Game::I->stamina = 0;
        visit.game.Do("spot " + spot);
        visit.game.Until(toast);
        EXPECT_EQ(Game::I->stamina, Game::I->MaxStamina());
        EXPECT_EQ(Save().whey, whey);
    }
    EXPECT_EQ(Game::I->Today("swim"), 2);
    EXPECT_EQ(Game::I->Today("sauna"), 2);
    EXPECT_TRUE(Game::I->Has("elec") && Game::I->Has("bcaa"));
}

struct DailyQuests : testing::Test, GymVisit {};

TEST_F(DailyQuests, AllSevenCanBeDoneAndClaimedInThePark) {
    game.Play("tap \"Khoe cơ\"\nwait 6.1\ntap \"Khoe cơ\"");
    for (const MType type : {MType::Run, MType::Bike, MType::Pull}) {
        Approach(MachineOf(type));
        for (int rep = 0; rep < 20; ++rep) game.Tap("NÂNG!");
    }
    BeAsked();
    game.Tap("Tập chung");

    Machine& bench = MachineOf(MType::Bench);
    Meet(Seat(bench));
    game.Tap("Spot tạ");
    TimePresses("ĐỠ!", true);
    // Seat left a bot on the bench, so Approach ends with that bot's sheet open and not with the
    // player seated.
    Approach(bench);
    game.Tap("Vật tay");
    Race(true);

    JoinClass(ClassKind::Zumba);
    FinishClass(ClassKind::Zumba);

    // Read only now, so that whatever the activities paid stays out of the 59 that the seven
    // claims must add.
    const float before = Save().whey;
    game.Play("tap Menu\ntap \"Nhiệm vụ\"");
    ASSERT_EQ(Game::I->ClaimableQuests(), 7);
    for (const QuestDef& quest : Game::I->quests) game.Tap(quest.title);
    EXPECT_FLOAT_EQ(Save().whey, before + 59);
}

}  // namespace
