/*
 * Checks who holds a machine and how it changes hands: by sitting down, leaving, queueing, duels,
 * the trainer, yielding or a lost upgrade. A machine points to its occupant and buddy while each
 * agent points back to the machine, and the tests check that both sides agree after a change. Bots
 * are seated through the fixture, sheets are answered with ui.Choose, and outcomes that need
 * walking or waiting are awaited with RunUntil.
 */
#include "world/control/player_control.h"
#include "world/world_fixture.h"

using Machines = WorldTest;

TEST_F(Machines, ABuddyTakesOverAndOnlyTheOccupantTellsTheRoom) {
    Agent& lifter = Seated(0, MachineNo(0));
    world->Occupy(Player(), MachineNo(0), Seat::Buddy);
    EXPECT_EQ(MachineNo(0).Status(), "Máy · 2 người");
    EXPECT_EQ(ui.sent, "");

    // The buddy moves up to occupant, and only now is "sit" sent. The second Leave of the player
    // below must do nothing, or "stand" would be sent twice.
    world->Leave(lifter);
    EXPECT_EQ(MachineNo(0).occupant, &Player());
    EXPECT_FALSE(Player().isBuddy);
    world->Leave(Player());
    world->Leave(Player());
    EXPECT_EQ(ui.sent, "sit stand ");
    EXPECT_FALSE(game->playerOnMachine);
}

TEST_F(Machines, TakingATakenSeatUnseatsItsHolderAndFreesTheNewcomersOwn) {
    Agent& lifter = Seated(0, MachineNo(0));
    Agent& buddy = Seated(1, MachineNo(0), Seat::Buddy);
    world->Occupy(Player(), MachineNo(1));
    // The player still holds another machine here. That one has to become free, while the buddy of
    // the newly taken machine keeps the seat.
    world->Occupy(Player(), MachineNo(0));

    EXPECT_EQ(lifter.machine, nullptr);
    EXPECT_EQ(lifter.state, AState::Idle);
    EXPECT_EQ(MachineNo(0).buddy, &buddy);
    EXPECT_TRUE(MachineNo(1).Free());

    Seated(2, MachineNo(0), Seat::Buddy);
    EXPECT_EQ(buddy.machine, nullptr);
}

TEST_F(Machines, AnUpgradeThatIsLostEmptiesItsMachineFirst) {
    // One upgrade adds a fourth machine. Taking it back removes that machine, so both people on it
    // must be detached first or they would point to a destroyed object.
    game->HoldOrNew("district").mach = 1;
    world->ApplyUpgrades();
    ASSERT_EQ(world->machines.size(), 4u);
    Agent& lifter = Seated(0, MachineNo(3));
    world->Occupy(Player(), MachineNo(3), Seat::Buddy);

    game->HoldOrNew("district").mach = 0;
    world->ApplyUpgrades();
    EXPECT_EQ(world->machines.size(), 3u);
    EXPECT_EQ(lifter.machine, nullptr);
    EXPECT_EQ(Player().machine, nullptr);
}

TEST_F(Machines, ATapBeatsAReservation) {
    Agent& slow = *world->bots[0];
    MachineNo(1).reserved = &slow;
    PlayerControl::TapMachine(MachineNo(1));
    ASSERT_TRUE(RunUntil([&] { return Player().machine; }));
    EXPECT_EQ(slow.bubble, "Ủa, máy tui mà?");
    EXPECT_EQ(MachineNo(1).reserved, nullptr);
}

TEST_F(Machines, AQueueHurriesTheHolderAndHandsTheMachineOver) {
    Seated(0, MachineNo(0));
    world->AttackSheet(MachineNo(0));
    ui.Choose("Xếp hàng");
    EXPECT_EQ(MachineNo(0).Status(), "Máy · Có người · 1 chờ");
    EXPECT_TRUE(RunUntil([&] { return MachineNo(0).occupant == &Player(); }, 9));
}

TEST_F(Machines, TheOwnersRulesAndThePlayersWheyGateTheOptions) {
    Seated(0, MachineNo(0));
    // Half a Whey short of the price of 20, so that option stays disabled in both rounds.
    game->save.whey = 19.5f;
    Holding& holding = game->HoldOrNew("district");
    holding.allowArm = false;
    // The ban on arm wrestling takes effect only above 50: at exactly 50 the option is open, at 60
    // it is disabled.
    for (const int share : {50, 60}) {
        holding.pct = share;
        world->AttackSheet(MachineNo(0));
        EXPECT_EQ(ui.Option("Vật tay").disabled, share > 50);
        EXPECT_FALSE(ui.Option("Oẳn tù tì").disabled);
        EXPECT_TRUE(ui.Option("Trả 20 Whey").disabled);
    }
}

TEST_F(Machines, TheTrainerEvictsOnlyWhoeverSitsIdle) {
    Agent& holder = Seated(0, MachineNo(0));
    // The same holder stays seated through both rounds: first the trainer leaves the machine
    // alone, then the holder turns lazy and the player gets it.
    for (const bool lazy : {false, true}) {
        holder.lazy = lazy;
        world->AttackSheet(MachineNo(0));
        ui.Choose("Méc PT");
        ASSERT_TRUE(RunUntil([&] { return !world->pt->busy; }));
        EXPECT_EQ(MachineNo(0).occupant, lazy ? &Player() : &holder);
    }
}

TEST_F(Machines, ABotKeptWaitingByAnIdlePlayerFetchesTheTrainer) {
    Agent& waiter = *world->bots[0];
    world->Occupy(Player(), MachineNo(0));
    // The bot's wish is set by hand, as the sheet is opened directly. The player then refuses and
    // does no rep, which is what brings the trainer.
    waiter.reqMachine = &MachineNo(0);
    world->RequestSheet(waiter, MachineNo(0));
    ui.Choose("Tập tiếp");

    ASSERT_TRUE(RunUntil([&] { return MachineNo(0).occupant == &waiter; }, 40));
    EXPECT_EQ(ui.toast, "PT mời bạn rời máy vì ngồi không quá lâu");
}

TEST_F(Machines, ADuelAgainstSomebodyWhoHasGoneDecidesNothing) {
    Agent& foe = *world->bots.back();
    world->Occupy(Player(), MachineNo(0));
    world->RequestSheet(foe, MachineNo(0));
    ui.Choose("Oẳn tù tì");
    // Shrinks the crowd to three while the duel is open. The opponent was last in the list and
    // must not be used afterwards; the duel's end has to cope with that.
    world->AdjustBots(100);
    ASSERT_EQ(world->bots.size(), 3u);

    ui.endDuel(false);
    EXPECT_EQ(MachineNo(0).occupant, &Player());
}

TEST_F(Machines, YieldingAMachineThatIsNoLongerYoursPaysNothing) {
    Agent& other = World::SpawnRemote("Lan", {}, {});
    world->Occupy(Player(), MachineNo(0));
    world->RequestSheet(*world->bots[0], MachineNo(0));
    // The machine changes hands while the request is still open, so the answer must look at the
    // occupant again before it pays or moves anyone.
    world->Occupy(other, MachineNo(0));

    ui.Choose("Nhường máy");
    EXPECT_EQ(MachineNo(0).occupant, &other);
    EXPECT_EQ(game->save.polite, 0);
}

// Every device names a machine alike, halves going to the even neighbour, and keeps the name.
TEST_F(Machines, AMachineIsNamedInDecimetresWhereItFirstStood) {
    const struct {
        Vec3 at;
        // 0.25 is 2.5 decimetres and goes to 2, 0.75 is 7.5 and goes to 8, -2.25 goes to -22.
        // Height is ignored, and -0.04 must give "0", not "-0".
        std::string_view id;
    } cases[] = {
        {{0.25f, 0, 0.75f}, "2_8"}, {{1.5f, 7, -2.25f}, "15_-22"}, {{-0.04f, 0, 0}, "0_0"}};
    for (int i = 0; i < std::ssize(cases); ++i) {
        Machine& m = MachineNo(i);
        m.object->SetPosition(cases[i].at);
        EXPECT_EQ(m.NetId(), cases[i].id);
        // From the new place the name would be "90_90"; the first call has to fix it for good.
        m.object->SetPosition({9, 0, 9});
        EXPECT_EQ(m.NetId(), cases[i].id);
    }
}
