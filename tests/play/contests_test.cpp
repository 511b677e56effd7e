/*
 * Plays the small contests for a bench or for whey: arm wrestling, rock paper scissors, spotting,
 * lessons and squat races. A test first brings about the meeting with Seat, Approach, BeAsked or
 * Meet, then plays through the sheet and checks who holds the bench and what the save contains.
 * The balance starts at 100, so the expected sums show what a contest paid or cost. The last tests
 * end a contest from outside, by replacing its sheet or removing the rival.
 */
#include "play/gym_visit.h"

namespace {

struct Contests : testing::Test, GymVisit {
    Machine& bench = MachineOf(MType::Bench);
};

TEST_F(Contests, AnAttackerLosesAndThenWinsAMachineAtArmWrestling) {
    const Agent& holder = Seat(bench);
    Approach(bench);
    game.Tap("Vật tay");
    // Longer than a whole race, so if the time ran from the opening of the sheet, the prompt would
    // be gone by now.
    game.Wait(8);
    EXPECT_TRUE(game.Shows("Bấm nhanh hết cỡ!")) << "the clock waits for the first tap";
    Race(false);
    EXPECT_EQ(bench.occupant, &holder);
    EXPECT_TRUE(game.Shows("Thua rồi, thử máy khác"));

    Approach(bench);
    game.Tap("Vật tay");
    Race(true);
    EXPECT_EQ(bench.occupant, &Me());
    EXPECT_TRUE(game.Shows("NÂNG!"));
    // The race lost before doesn't count.
    EXPECT_EQ(Game::I->Today("win"), 1);
}

TEST_F(Contests, AHolderKeepsAndThenLosesAMachineAtArmWrestling) {
    Approach(bench);
    BeAsked();
    game.Tap("Vật tay");
    Race(true);
    EXPECT_EQ(bench.occupant, &Me());
    // Defending the bench pays 5. Losing it later costs the bench but no whey, so the balance
    // stays at 105.
    EXPECT_EQ(Save().whey, 105);

    const Agent& rival = BeAsked();
    game.Tap("Vật tay");
    Race(false);
    EXPECT_EQ(bench.occupant, &rival);
    EXPECT_FALSE(game.Shows("NÂNG!"));
    EXPECT_EQ(Save().whey, 105);
}

TEST_F(Contests, PaperBeatsRockLosesToScissorsAndReplaysATie) {
    bool won = false;
    bool lost = false;
    bool tied = false;
    // The other hand is left to chance, so rounds go on until a win, a loss and a tie have all
    // been seen. The player shows paper throughout, which makes rock the win and scissors the
    // loss.
    while (!won || !lost || !tied) {
        const Agent& holder = Seat(bench);
        Approach(bench);
        game.Tap("Oẳn tù tì");
        for (game.Tap("Bao"); game.Shows("Bao hòa Bao. Chơi lại!"); game.Tap("Bao")) tied = true;

        const bool rock = game.Shows("Bao gặp Búa · Bạn thắng!");
        // Exactly one of the two results may be on show.
        ASSERT_NE(rock, game.Shows("Bao gặp Kéo · " + holder.displayName + " thắng"));
        ASSERT_THAT(game.Try("tap Kéo"), testing::HasSubstr("disabled"));
        // The sheet has to close by itself, and the bench is then held by whoever won.
        game.Until([] { return !UI::I->SheetOpen(); }, 1.2);
        ASSERT_EQ(bench.occupant, rock ? &Me() : &holder);
        (rock ? won : lost) = true;
    }
}

TEST_F(Contests, SpottingPaysForWellTimedPressesOnly) {
    const Agent& lifter = Seat(bench);
    // The badly timed round comes first, as the balance carries over: 100 after it, then 104.
    for (const bool inside : {false, true}) {
        Meet(lifter);
        game.Tap("Spot tạ");
        TimePresses("ĐỠ!", inside);
        EXPECT_EQ(Save().whey, inside ? 104 : 100);
    }
}

TEST_F(Contests, EveryPressOnTheTimingBarMovesItsZoneTheLastOneToo) {
    UI::I->Spot(*World::I->bots.front(), [](int) {}, {});
    for (int press = 1; press <= 3; ++press) {
        // Measured anew before each press, so the third must move the zone as well, though no
        // press follows it.
        const float zone = AreaOf("Zone").x;
        game.Tap("ĐỠ!");
        game.Wait(0.1);
        EXPECT_NE(AreaOf("Zone").x, zone) << "press " << press;
    }
    EXPECT_TRUE(game.Shows("Lượt 3/3"));
}

TEST_F(Contests, ATrainerIsPaidForALessonAndThenHasToWait) {
    Save().trainer = true;
    const Agent& pupil = *World::I->bots.front();
    Meet(pupil);
    game.Tap("Dạy kèm 1 buổi");
    TimePresses("ĐÚNG!", true);
    // The lesson pays 10. A second isn't to be had straight away, and the lost squat race takes
    // the 10 back.
    EXPECT_EQ(Save().whey, 110);

    Meet(pupil);
    EXPECT_TRUE(game.Shows("Vừa dạy xong, chờ chút"));
    game.Tap("Thách squat 6 giây");
    Race(false);
    EXPECT_EQ(Save().whey, 100);
}

TEST_F(Contests, AGameWhoseSheetIsReplacedNeverReports) {
    Agent& foe = *World::I->bots.front();
    // Takes a value of whatever type, so one function serves all three games. Being called at all
    // is the failure.
    const auto report = [](auto) { ADD_FAILURE() << "a game that was over reported"; };
    const Action rps = [&] { UI::I->RPS(foe, report); };
    const Action race = [&] { UI::I->TapRace("Đua", 1, 5, foe, report); };
    const Action bar = [&] { UI::I->Spot(foe, report, {}); };
    // Each script leaves its game at a delicate moment: just opened, with a button held down, or
    // decided but not yet reported.
    const struct {
        Action open;
        std::string script;
    } cases[] = {
        {rps, "wait 0.1"},
        {race, "hold BẤM!\nwait 0.5"},
        {race, "tap BẤM!\nuntil thắng"},
        {bar, "tap ĐỠ!\nhold ĐỠ!"},
        {bar, "tap ĐỠ!\ntap ĐỠ!\ntap ĐỠ!\nwait 0.5"},
    };
    for (const auto& [open, script] : cases) {
        open();
        game.Play(script);
        UI::I->MapSheet();
        // Tried and not demanded, since some of the scripts hold nothing.
        game.Try("release");
        game.Wait(2);
        // A timer left over from the old game must not close or change the sheet that took its
        // place.
        EXPECT_EQ(UI::I->SheetTitle(), "Bản đồ Ironvale");
    }

    // Here the sheet is closed rather than replaced, after the hands are shown and before the
    // result is reported.
    rps();
    while (!game.Shows(" gặp ")) game.Tap("Búa");
    UI::I->CloseSheet();
    game.Wait(2);
}

TEST_F(Contests, ARaceAgainstSomebodyWhoLeavesMeanwhilePaysNothing) {
    Agent& rival = *World::I->bots.back();
    Meet(rival);
    game.Tap("Thách squat 6 giây");
    // Called in mid-contest, so the race is won against somebody no longer there. The balance must
    // stay at 100.
    World::I->AdjustBots(99);
    Race(true);
    EXPECT_EQ(Save().whey, 100);
}

}  // namespace
