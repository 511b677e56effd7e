/*
 * Checks how a flex by the player, the sheet of a gym-goer and the sheet of a machine depend on
 * who is near and what they are doing. The tests place or seat bots, call World directly and read
 * the result from the recording screen, the bots' bubbles and the save. Admirers react with a
 * delay, so the clock has to run between a flex and the checks on it.
 */
#include "world/world_fixture.h"

namespace {

struct People : WorldTest {
    /// Puts bots 0..count-1 two metres apart around the player, and every other far away.
    void Gather(int count) {
        const Vec3 here = Player().Position();
        for (int i = 0; i < Count(world->bots); ++i) {
            // With a count of 5 the bots stand 1, 1.5, 2, 2.5 and 3 m to the right, so a lower
            // index is always nearer; the rest wait at 50 m.
            const float away = i < count ? 1 + 0.5f * i : 50;
            world->bots[i]->object->SetPosition(here + Vec3::Right * away);
        }
    }

    bool Reacted(const Agent& bot) const { return IsIn(Config::React, bot.bubble); }

    bool Offers(std::string_view label) const {
        return FindIn(ui.options, [&](const Opt& o) { return o.label == label; }) != nullptr;
    }
};

TEST_F(People, AFlexIsSeenByThreeAtMostAndThenWantsARest) {
    ASSERT_GE(Count(world->bots), 5);
    Gather(5);
    world->bots[0]->lazy = true;
    const float co = game->save.co;

    world->PlayerFlex(false);
    EXPECT_EQ(ui.toast, "+2 Cơ");
    EXPECT_FLOAT_EQ(game->save.co, co + 2);
    // Reactions come one after another, nearest first: at 0.55 s bot 1 has reacted and bot 2 has
    // not yet. By 1.75 s bots 1 to 3 have used up the three places, which leaves none for bot 4.
    RunSeconds(0.55f);
    EXPECT_TRUE(Reacted(*world->bots[1]));
    EXPECT_FALSE(Reacted(*world->bots[2]));
    RunSeconds(1.2f);
    EXPECT_TRUE(Reacted(*world->bots[3]));
    EXPECT_FALSE(Reacted(*world->bots[0])) << "a bot on the phone sees nothing";
    EXPECT_FALSE(Reacted(*world->bots[4])) << "three admire at most";

    world->PlayerFlex(false);
    EXPECT_EQ(ui.toast, "Nghỉ chút đã, cơ đang mỏi");
    EXPECT_FLOAT_EQ(game->save.co, co + 2);

    // Clears the refusal from above, so that an empty toast proves the shared flex said nothing.
    ui.toast.clear();
    world->PlayerFlex(true);
    EXPECT_EQ(ui.toast, "") << "flexing together ignores the rest and keeps quiet";
    EXPECT_FLOAT_EQ(game->save.co, co + 4);
}

TEST_F(People, AFlexAtTheMirrorPaysWheyAndOneUnseenSaysSo) {
    Gather(0);
    world->venue->mirror = world->mirrorArea = Bounds::OfSize(Player().Position(), {4, 2, 4});
    const float whey = game->save.whey;
    world->PlayerFlex(true);
    EXPECT_EQ(ui.toast, "Khoe trước gương: +2 Cơ, +2 Whey");
    EXPECT_FLOAT_EQ(game->save.whey, whey + 2);

    world->venue->mirror = world->mirrorArea = {};
    // A solo flex is refused while the muscles rest, so time passes first; otherwise the refusal
    // would hide the message for an unseen flex.
    RunSeconds(6.1f);
    world->PlayerFlex(false);
    RunSeconds(0.7f);
    EXPECT_EQ(ui.toast, "Không ai thấy hết. Lại gần mọi người rồi khoe");
    EXPECT_FLOAT_EQ(game->save.whey, whey + 2);
}

TEST_F(People, NobodyFlexesOnAMachineOrInAClass) {
    const float co = game->save.co;
    world->Occupy(Player(), MachineNo(0));
    world->PlayerFlex(true);
    EXPECT_EQ(ui.toast, "Rời máy rồi mới khoe được");

    world->Leave(Player());
    // The district gym is the only one in the test town built with a studio.
    world->Travel(*world->FindVenue("district"), Arrival::Teleport);
    Player().studio = world->studios.at(0);
    world->PlayerFlex(true);
    EXPECT_EQ(ui.toast, "Đang trong lớp, tập xong rồi khoe nha");
    Player().studio = nullptr;
    EXPECT_FLOAT_EQ(game->save.co, co);
}

TEST_F(People, AGymGoersSheetOffersWhatSuitsWhatTheyDo) {
    game->save.trainer = true;
    Agent& bot = *world->bots.at(0);
    const struct {
        const char* doing;
        bool lazy;
        bool seated;
        bool spot;
        bool walking;
    } cases[] = {
        {"lifting", false, true, true, false},
        {"on the phone", true, true, false, false},
        {"walking about", false, false, false, true},
    };
    for (const auto& [doing, lazy, seated, spot, walking] : cases) {
        // Frees the bot from the machine of the case before, as each case starts from a standing
        // bot.
        world->LeaveAll(bot);
        if (seated) Seated(0, MachineNo(0));
        bot.lazy = lazy;
        world->AgentSheet(bot);
        EXPECT_EQ(Offers("Spot tạ"), spot) << doing;
        EXPECT_EQ(Offers("Thách squat 6 giây"), walking) << doing;
        EXPECT_EQ(Offers("Dạy kèm 1 buổi"), walking) << doing;
        EXPECT_EQ(ui.Option("Rủ khoe cơ").disabled, !walking) << doing;
        EXPECT_TRUE(Offers("Báo cáo")) << doing;
    }

    // The bot is still walking about from the last case, so the challenge is on the sheet; 9.5
    // Whey is too little for it, which disables the option without removing it.
    game->save.whey = 9.5f;
    world->AgentSheet(bot);
    EXPECT_TRUE(ui.Option("Thách squat 6 giây").disabled);
}

TEST_F(People, TrainingTogetherIsRefusedWhenTheMachineHasItsPairAlready) {
    Seated(0, MachineNo(0));
    world->AttackSheet(MachineNo(0));
    EXPECT_FALSE(ui.Option("Rủ tập chung").disabled);

    // The second seat is now taken, which blocks training together but not the duel.
    Seated(1, MachineNo(0), Seat::Buddy);
    world->AttackSheet(MachineNo(0));
    EXPECT_TRUE(ui.Option("Rủ tập chung").disabled);
    EXPECT_FALSE(ui.Option("Oẳn tù tì").disabled);
}

}  // namespace
