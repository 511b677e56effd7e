/*
 * Checks the player's way from a trial guest to member, shareholder, owner and trainer, and the
 * money that moves with it. The tests set whey, level or holdings straight in the save, call the
 * game's buying, upgrading and claiming methods, and compare balances and the Vietnamese texts
 * shown to the player. Sums are written out in the expected values so that each price or payment
 * can be seen. Every test starts with the fixture's 30 whey and its date, 3 November 2026 at
 * 10:00.
 */
#include "progress/game_fixture.h"

namespace {

struct Career : GameTest {
    void BeRichAtLevel(int displayed) {
        game->save.whey = 100'000;
        // Levels are shown from 1 but the table starts at 0: level 6 takes LevelNeed[5].
        game->save.co = Config::LevelNeed[displayed - 1];
    }

    void BuyShares(const VenueDef& venue, int steps) {
        // A step is 10% of the venue, so ten steps buy all of it. ASSERT_TRUE ends only this
        // helper, not the test that called it.
        for (int step = 0; step < steps; ++step) ASSERT_TRUE(game->BuyShare(venue));
    }

    const VenueDef& alley = Config::VenueDefOf("alley");
    const VenueDef& district = Config::VenueDefOf("district");
};

TEST_F(Career, TheTrialOpensTheDistrictGymForThreeDaysOnce) {
    EXPECT_EQ(game->save.venue, "district");
    EXPECT_TRUE(game->CanEnter(district));
    EXPECT_FALSE(game->LevelOk(alley));
    EXPECT_EQ(game->PassText(district), "Có thẻ đến 10:00 06/11");

    SkipDays(3);
    Restart();
    EXPECT_FALSE(game->LevelOk(district));
    EXPECT_EQ(game->PassText(district), "Chưa có thẻ");

    // A stored save that says nothing of a trial must not be given a new one.
    RestartWith(R"({"acc":{"registered":true}})");
    EXPECT_FALSE(game->TrialActive());
    EXPECT_EQ(game->save.venue, "park");
}

TEST_F(Career, APassAddsToWhatIsLeftAndCostsAVipLess) {
    EXPECT_FALSE(game->BuyPass(district, PassKind::Week));
    game->AddVip(5);
    game->save.whey = 96;

    EXPECT_TRUE(game->BuyPass(district, PassKind::Week));

    EXPECT_EQ(History(1)[0], "Whey | Thẻ tuần Gym quận | -96 | Số dư 0");
    // The trial still ran to 6 November, and the week is added to that, not to today.
    EXPECT_EQ(game->PassText(district), "Có thẻ đến 10:00 13/11");
    EXPECT_EQ(game->PassPrice(alley, PassKind::Day), 6);
}

TEST_F(Career, TheVipGiftComesOnceADayWhileVipLasts) {
    game->AddVip(1);
    game->AddVip(1);
    EXPECT_EQ(game->VipUntilText(), "05/11/2026");

    // Two VIP days end at 10:00 on 5 November. The third round comes a few seconds after that, so
    // only two gifts are paid.
    for (int day = 0; day < 4; ++day, SkipDays(1)) {
        game->ClaimVip();
        game->ClaimVip();
    }
    EXPECT_EQ(game->save.whey, 30 + 2 * 40);
    EXPECT_EQ(game->save.kim, 2 * 10);
}

TEST_F(Career, SharesNeedALevelAndOwningNeedsMoreThanHalf) {
    BeRichAtLevel(5);
    EXPECT_FALSE(game->BuyShare(alley));
    BeRichAtLevel(6);
    EXPECT_FALSE(game->BuyShare(Config::VenueDefOf("park")));

    // Exactly 50% is not yet ownership: the custom name is stored but not shown, and entering and
    // upgrading are refused.
    BuyShares(alley, 5);
    game->Hold("alley")->customName = "Lò luyện";
    EXPECT_EQ(game->RoleTitle(), "Cổ đông");
    EXPECT_EQ(game->VenueName(alley), "Gym hẻm");
    EXPECT_FALSE(game->CanEnter(alley));
    EXPECT_FALSE(game->Upgrade(alley, UpgradeKind::Decor));

    BuyShares(alley, 5);
    EXPECT_FALSE(game->BuyShare(alley));
    EXPECT_EQ(game->RoleTitle(), "Chủ phòng");
    EXPECT_EQ(game->VenueName(alley), "Lò luyện");
    EXPECT_EQ(game->PassText(alley), "Phòng của bạn");

    while (game->SellShare(alley)) continue;
    // Ten steps cost 300 each and sell for 270 each, so a tenth is lost.
    EXPECT_EQ(game->save.whey, 100'000 - 3000 + 2700);
    EXPECT_EQ(game->RoleTitle(), "Hội viên");
}

TEST_F(Career, DividendsFollowUpgradesPricesAndTheChain) {
    BeRichAtLevel(6);
    BuyShares(alley, 1);
    EXPECT_FLOAT_EQ(game->DividendH(alley), 1.2f);

    BuyShares(alley, 5);
    game->Upgrade(alley, UpgradeKind::Machines);
    game->Upgrade(alley, UpgradeKind::Machines);
    game->Hold("alley")->priceLv = 3;
    EXPECT_FLOAT_EQ(game->Members(alley), 41.6f);
    // The share is now 60%, so a dividend of 10.8 comes from a profit of 18.
    EXPECT_FLOAT_EQ(game->DividendH(alley), 10.8f);
    BuyShares(district, 6);
    // Owning a second venue raises the dividend of the first by a tenth: 10.8 * 1.1.
    EXPECT_FLOAT_EQ(game->DividendH(alley), 11.88f);

    game->save.whey = 10'000;
    for (const auto what : {UpgradeKind::Machines, UpgradeKind::Decor, UpgradeKind::Trainers}) {
        while (game->Upgrade(alley, what)) continue;
    }
    // Two machine levels were paid for before the balance was set again, so only the third, at
    // 900, counts here.
    EXPECT_EQ(game->save.whey, 10'000 - 900 - (240 + 480 + 720) - (150 + 300));
    EXPECT_FLOAT_EQ(game->CostH(alley), 8 + 2.4f + 8);
}

TEST_F(Career, DividendsAccrueEachGameHourAndAreClaimedFromOneWhey) {
    game->HoldOrNew("alley").pct = 10;
    // A game hour is 60 / 0.25 = 240 real seconds, so 239 is just too early and 241 is enough.
    RunSeconds(239);
    EXPECT_EQ(game->save.pending, 0);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(game->save.pending, 1.2f);
    EXPECT_EQ(game->Hold("alley")->lastProfit, 12);

    game->minutesPerSecond = 120 * 60;  // Two hours a frame.
    RunFrames();
    game->ClaimPending();
    // Two more hours at 1.2 bring 1.2 to 3.6. The balance of 33.6 is shown cut down to 33.
    EXPECT_EQ(History(1)[0], "Whey | Chia lời cổ phần | +3.6 | Số dư 33");
    EXPECT_EQ(game->save.pending, 0);

    // A debt is below the one whey needed to claim, so it must neither be taken from the player
    // nor cleared.
    game->save.pending = -5;
    game->ClaimPending();
    EXPECT_EQ(game->save.pending, -5);
}

TEST_F(Career, TheTrainerExamNeedsThreeClassesAndIsPaidOnce) {
    BeRichAtLevel(6);
    // Level and whey already suffice, so the missing third class is the only thing that can fail
    // the exam.
    game->Track("class", 2);
    EXPECT_FALSE(game->BecomeTrainer());

    game->Track("class");
    EXPECT_TRUE(game->BecomeTrainer());
    EXPECT_FALSE(game->BecomeTrainer());
    EXPECT_EQ(game->save.whey, 100'000 - 150);
    EXPECT_EQ(game->RoleTitle(), "Huấn luyện viên");
}

}  // namespace
