/*
 * Checks training and what surrounds it. Train plays one sensible turn from the reported state and
 * TrainUntil repeats it until a text appears, which carries a new player through level-ups and a
 * restart. Touching empties the district gym and taps points in the world through the camera, and
 * the last test compares drawing in safe mode with a normal run.
 */
#include <gmock/gmock.h>

#include "character/chibi.h"
#include "platform/core/lists.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "play/player/commands.h"
#include "play/player/played_game.h"
#include "world/world.h"

namespace {

/// One turn of a keen player: waves off any sheet, finds a machine, and lifts or gets some breath.
void Train(PlayedGame& game) {
    const GameState state = game.State();
    if (state.sheet) {
        // Tried in order until one can be tapped, which ends the turn; Try returns an empty text
        // on success. A sheet with none of these would block training for good, so it fails at
        // once.
        for (const char* button : {"Tập chung", "Thôi, để sau", "Để sau", "Đóng"}) {
            if (game.Try("tap " + Quoted(button)).empty()) return;
        }
        Fail("the sheet \"{}\" is in the way", *state.sheet);
    }
    if (state.player->machine) return state.stamina < 5 ? game.Wait(5) : game.Tap("NÂNG!");

    // Running machines and bikes are left out, because the turn above expects a lift button once
    // the player is on a machine.
    const auto heavyAndFree = [](const GameState::Station& m) {
        return !m.occupant && m.type != "Run" && m.type != "Bike";
    };
    if (const auto* free = FindIn(state.machines, heavyAndFree)) game.Do("machine " + free->id);
    // Time to walk to the machine, or, if none was free, for somebody to leave one.
    game.Wait(6);
}

void TrainUntil(PlayedGame& game, std::string_view text) {
    constexpr int MostTurns = 400;
    // Looks before each turn, so a text already on screen costs no training.
    for (int turn = 0; !game.Shows(text); ++turn) {
        if (turn == MostTurns) Fail("no \"{}\" after all that training", text);
        Train(game);
    }
}

TEST(Lifting, ALevelUpAndAnEvolutionAreStillThereAfterARestart) {
    TempFolder folder;
    SaveData earned;
    {
        // This game ends with the block, before the next one opens the same folder.
        LocalGame game({.dataDir = folder.Path(), .save = Regular()});
        game.Enter();
        TrainUntil(game, "Lên cấp 2: ");
        EXPECT_EQ(World::I->player->chibi->form, 0);
        TrainUntil(game, "Lên cấp 4: ");
        EXPECT_EQ(World::I->player->chibi->form, 1);
        earned = *game.State().save;
    }

    ChildGame game({.dataDir = folder.Path(), .now = "2026-12-26T04:00:00Z"});
    game.Enter();
    game.Until("Cấp 4 · ", 1);
    const SaveData found = *game.State().save;
    EXPECT_EQ(found.co, earned.co);
    EXPECT_EQ(found.kg, earned.kg);
    EXPECT_EQ(found.whey, earned.whey);
    // Guards the equalities above, which would also hold if nothing had been earned.
    EXPECT_GT(found.whey, Regular().whey);
}

/// The district gym with its crowd sent home, so that nobody walks in front of a finger.
struct Touching : testing::Test {
    Touching() {
        game.Enter();
        for (Agent* bot : World::I->bots) {
            // Has each bot leave what it occupies before it is hidden, or its machine would still
            // count as taken.
            World::I->LeaveAll(*bot);
            bot->object->SetActive(false);
        }
        World::I->bots.clear();
        World::I->pt->object->SetActive(false);
    }

    /// From a little way off, with the point in the middle of the screen and clear of the HUD.
    void Touch(Vec3 point, Vec3 from) {
        // Gets the player off whatever the last touch led to. Without it a loop over machines
        // would find the old seat and take it for the new one.
        World::I->LeaveAll(Me());
        Me().object->SetPosition(from);
        // Lets the camera catch up with the moved player, since the touch is aimed through it.
        game.Wait(2);
        game.Do(Format("touch {} {} {}", point.x, point.y, point.z));
    }

    LocalGame game{{.save = Regular(), .size = "960x540"}};
};

TEST_F(Touching, AnyMachineSeatsThePlayerOnIt) {
    for (Machine* machine : World::I->machines) {
        Touch(machine->spot->Position() + Vec3::Up, machine->front->Position());
        game.Until([] { return Me().machine != nullptr; }, 10);
        EXPECT_EQ(Me().machine->displayName, machine->displayName);
    }
}

TEST_F(Touching, TheFloorUnderThePlayersOwnBodyWalksThere) {
    const Vec3 start = World::I->venue->spawn->Position();
    const Vec3 behind = start + Vec3::Forward;
    // If nobody could stand there, a failed walk would say nothing about the touch.
    ASSERT_TRUE(Agent::CanStand(behind));

    Touch(behind, start);
    game.Wait(1);
    EXPECT_LT(Distance(Me().Position(), behind), 0.2f);
}

TEST_F(Touching, APersonOrACounterOpensItsSheetOnArrival) {
    const Vec3 start = World::I->venue->spawn->Position();
    Agent& trainer = *World::I->pt;
    trainer.object->SetActive(true);
    trainer.object->SetPosition(start + Vec3::Forward * 2);
    trainer.timer = 100;
    Touch(trainer.Above(1.5f), start);
    game.Until([] { return Ui().SheetOpen(); }, 5);
    EXPECT_THAT(game.State().sheet, testing::Optional(testing::HasSubstr(trainer.displayName)));

    // The first sheet has to go, or the wait below would be over before the counter was reached.
    Ui().CloseSheet();
    const Object& counter = *World::I->venue->shopPoint;
    Touch(counter.Parent()->Position() + Vec3::Up, counter.Position());
    game.Until([] { return Ui().SheetOpen(); }, 5);
    EXPECT_THAT(game.State().sheet, testing::Optional(testing::HasSubstr("Quầy nước")));
}

TEST(SafeMode, TakesAwayShadowsLampsReflectionsAndTheFinish) {
    const auto drawsOf = [](PlayedGame& game) {
        game.Wait(1);
        int draws = 0;
        game.Do("draw 2")["draws"].Read(draws);
        return draws;
    };
    TempFolder folder;
    int normalDraws = 0;
    {
        ChildGame game({.dataDir = folder.Path(), .save = Regular(), .size = "240x240"});
        game.Enter();
        normalDraws = drawsOf(game);
        // Ends the game without a normal exit; the next launch on the same folder then offers safe
        // mode.
        game.Kill();
    }

    LocalGame game({.dataDir = folder.Path(), .size = "240x240"});
    game.Tap("Vào game ở chế độ an toàn (tắt bớt hiệu ứng)");
    game.Wait(0.1);
    game.Enter();
    // Same save and window size in both runs, so the drop of more than 15% comes from the effects
    // switched off.
    EXPECT_LT(drawsOf(game), normalDraws * 0.85);

    ASSERT_EQ(Count(Light::AllRunning()), 1);
    EXPECT_EQ(Light::AllRunning().front()->shadows, Light::Shadows::None);
    EXPECT_TRUE(ReflectionProbe::AllRunning().empty());
    EXPECT_TRUE(PostProcessVolume::AllRunning().empty());
    EXPECT_FALSE(Camera::Main()->postProcessing || Camera::Main()->antiAliasing);
}

}  // namespace
