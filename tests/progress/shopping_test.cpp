/*
 * Checks buying, wearing and winning things: single items, bundles, the event shop, collection
 * milestones, payments, the starter offer, adverts and the prize wheel. Tests set balances,
 * tickets or the wheel's counters in the save, make the purchase or spin, and compare what is
 * owned, worn and left. Where wording or order counts, they read the history, oldest line first.
 * Refusals are tested next to successes, as a refused purchase must cost nothing.
 */
#include "progress/game_fixture.h"

namespace {

using testing::ElementsAre;

struct Shopping : GameTest {
    void OwnEverything() {
        // Writes to the save directly, so no history lines or milestone rewards come from it.
        for (const CosItem& item : Config::Cosmetics) game->save.owned.push_back(item.id);
    }
};

TEST_F(Shopping, AnItemIsPaidInItsOwnCurrencyAndWornAtOnce) {
    game->save.whey = 60;
    // Wearing something not owned is ignored, and the starting shirt stays on.
    game->Equip("shirt_black");
    EXPECT_EQ(game->Equipped(Slot::Shirt), "shirt_newbie");
    EXPECT_FALSE(game->BuyCos(*Config::Cos("shirt_pink")));
    // A negative price would add whey to the buyer, so the item must be refused though it can be
    // afforded.
    EXPECT_FALSE(game->BuyCos({.id = "pays_the_buyer", .whey = -5, .src = Src::Shop}));

    EXPECT_TRUE(game->BuyCos(*Config::Cos("shirt_black")));
    // The price is there again, so only owning the shirt can stop the second purchase.
    game->save.whey = 60;
    EXPECT_FALSE(game->BuyCos(*Config::Cos("shirt_black")));

    EXPECT_EQ(game->Equipped(Slot::Shirt), "shirt_black");
    EXPECT_THAT(History(9), ElementsAre("Whey | Mua Áo ba lỗ đen | -60 | Số dư 0",
                                        "Vật phẩm | Áo ba lỗ đen | +1 | Cửa hàng"));
}

TEST_F(Shopping, AVipItemComesOffWhenVipEndsAndBackWhenItIsRenewed) {
    game->AddVip(1);
    game->Equip("head_crown");
    SkipDays(1);
    // Only what is shown changes. The choice itself stays stored, which is why renewing VIP brings
    // the crown back without Equip.
    EXPECT_EQ(game->Equipped(Slot::Head), "head_newbie");

    game->AddVip(1);
    EXPECT_EQ(game->Equipped(Slot::Head), "head_crown");
}

TEST_F(Shopping, ABundleCostsLessForWhatIsOwnedOfIt) {
    const Bundle& bundle = *Config::BundleOf("b_gymrat");
    EXPECT_EQ(Game::BundleValue(bundle), 64);
    EXPECT_EQ(game->BundlePrice(bundle), 49);
    game->Grant("shirt_hoodie_black", "Quà");
    EXPECT_FALSE(game->BuyBundle(bundle));

    game->save.kim = 100;
    EXPECT_TRUE(game->BuyBundle(bundle));
    EXPECT_FALSE(game->BuyBundle(bundle));

    // Owning the hoodie lowers the price from 49 to 26.
    EXPECT_EQ(game->save.kim, 100 - 26);
    EXPECT_EQ(game->save.owned.size(), 4);
    EXPECT_EQ(game->Equipped(Slot::Shirt), "shirt_hoodie_black");
}

TEST_F(Shopping, TheEventShopSellsOnlyDuringTheEvent) {
    EXPECT_THAT(Game::EventShop(),
                ElementsAre(Config::Cos("shirt_pumpkin"), Config::Cos("head_pumpkin"),
                            Config::Cos("pet_meoden")));
    // Midnight here at the start of 11 November, the first moment at which the event is over.
    SetUtc("2026-11-10T17:00:00Z");
    EXPECT_THAT(Game::EventShop(), testing::IsEmpty());
}

TEST_F(Shopping, EachCollectionMilestoneIsPaidOnce) {
    std::vector<int> reached;
    Game::MilestoneReached.Connect(*game, [&](const Milestone& m) { reached.push_back(m.count); });

    for (int time = 0; time < 2; ++time) {
        // Neither of these counts as a collectible, which is why 25 collectibles make 27 owned.
        // Emptying the list lets the second round pass 10 and 25 again, and that must pay nothing.
        game->save.owned = {"shirt_def", "not_in_the_catalog"};
        for (const CosItem& item : Config::Cosmetics) {
            if (item.src == Src::Shop && game->OwnedCollectibles() < 25)
                game->Grant(item.id, "Quà");
        }
    }

    EXPECT_THAT(reached, ElementsAre(10, 25));
    EXPECT_EQ(game->save.owned.size(), 27);
    EXPECT_EQ(game->save.kim, 20 + 40);
    EXPECT_EQ(game->save.title, "Gu ăn mặc");
    EXPECT_EQ(game->NextMilestone()->count, 50);
}

TEST_F(Shopping, TheFirstPurchaseOfAPackIsDoubled) {
    // Real payments are still off, so the line says the purchase is simulated. It uses up the
    // first-purchase bonus all the same: 160 + 160, then only 160.
    game->Fulfil(*Config::ProductOf("kim_50"));
    Config::RealPaymentsEnabled = true;
    game->Fulfil(*Config::ProductOf("kim_50"));
    // The balance is 480, one diamond short of this price.
    EXPECT_FALSE(game->BuyWheyPack(550, 481));
    EXPECT_TRUE(game->BuyWheyPack(550, 50));

    EXPECT_THAT(History(9),
                ElementsAre("Thanh toán | 160 Kim cương | 0 | 50.000đ · giả lập, không trừ tiền",
                            "Kim cương | Nạp 160 Kim cương | +160 | Số dư 160",
                            "Kim cương | Thưởng nạp lần đầu 160 Kim cương | +160 | Số dư 320",
                            "Thanh toán | 160 Kim cương | 0 | 50.000đ",
                            "Kim cương | Nạp 160 Kim cương | +160 | Số dư 480",
                            "Kim cương | Đổi 550 Whey | -50 | Số dư 430",
                            "Whey | Đổi từ Kim cương | +550 | Số dư 580"));
}

TEST_F(Shopping, OnlyADiamondPackPaysItsDiamondsAndItsFirstBuyBonus) {
    for (const char* id : {"starter", "vip", "season"}) {
        // These products carry 500 diamonds that must not be paid out. The 120 are what the
        // starter pack always gives.
        game->Fulfil({.id = id, .name = id, .kim = 500});
    }

    EXPECT_EQ(game->save.kim, 120);
    EXPECT_THAT(game->save.firstBuys, testing::IsEmpty());
}

TEST_F(Shopping, TheStarterOfferLastsADayOrUntilItIsBought) {
    EXPECT_EQ(game->StarterLeftText(), "");
    game->StartStarterOffer();
    RunFrames();
    EXPECT_EQ(game->StarterLeftText(), "còn 23:59:59");
    EXPECT_TRUE(game->StarterAvailable());
    SkipDays(1);
    // The time left stops at zero and does not turn negative.
    EXPECT_EQ(game->StarterLeftText(), "còn 00:00:00");
    EXPECT_FALSE(game->StarterAvailable());

    game->StartStarterOffer();
    game->Fulfil(*Config::ProductOf("vip"));
    game->Fulfil(*Config::ProductOf("starter"));
    EXPECT_FALSE(game->StarterAvailable());
    EXPECT_EQ(game->save.kim, 120);
    EXPECT_TRUE(game->Owns("shirt_rookie"));
    // The VIP product and the starter pack add up to 33 days, counted from 4 November.
    EXPECT_EQ(game->VipUntilText(), "07/12/2026");
}

TEST_F(Shopping, FiveAdvertsADayPay) {
    game->stamina = 0;
    game->AdReward(AdKind::Stamina);
    while (game->AdAvailable()) game->AdReward(AdKind::Whey);

    EXPECT_EQ(game->stamina, 100);
    // The stamina advert used one of the day's five, so four are left to pay 15 each.
    EXPECT_EQ(game->save.whey, 30 + 4 * 15);
}

TEST_F(Shopping, TheFreeSpinGoesFirstAndNothingTurnsWithoutATicket) {
    game->AddTickets(1, "Quà");
    EXPECT_TRUE(game->Spin());
    EXPECT_EQ(game->save.spinTickets, 1);
    EXPECT_TRUE(game->Spin());

    const std::string before = game->save.Document();
    EXPECT_FALSE(game->Spin());
    // A refused spin must not move the wheel's counters either, so the whole document is compared.
    EXPECT_EQ(game->save.Document(), before);
}

TEST_F(Shopping, TheWheelKeepsItsPromises) {
    game->save.spinTickets = 99;
    // A good prize could also come by luck, so the guarantee is tried twenty times, with the ultra
    // counter at 0 to keep it out of the way.
    for (int time = 0; time < 20; ++time) {
        game->save.spinPity = 29;
        game->save.spinUltra = 0;
        EXPECT_EQ(game->PityLeft(), 1);
        EXPECT_GE(game->Spin()->tier, 2);
        EXPECT_EQ(game->PityLeft(), 30);
    }

    // With one ultra prize owned, the 200th spin must give the other one.
    game->save.owned = {"head_crown_diamond"};
    game->save.spinUltra = 199;
    EXPECT_EQ(game->Spin()->reward.item, "shirt_bodybytavo");
    EXPECT_EQ(game->UltraPityLeft(), 200);

    game->save.spinUltra = 199;
    // The spin above won the last ultra prize, so nothing is left to guarantee, and the counter
    // runs on to 200 instead of starting again.
    EXPECT_LT(game->Spin()->tier, 4) << "Every ultra prize is won";
    EXPECT_EQ(game->save.spinUltra, 200);
}

TEST_F(Shopping, TheWheelKeepsItsOddsAndPaysDiamondsForWhatIsOwned) {
    constexpr int Spins = 5000;
    OwnEverything();
    game->save.spinTickets = Spins;

    std::array<int, 5> drawn{};
    for (int spin = 0; spin < Spins; ++spin) {
        // Without this the pity rule would force better prizes and spoil the measured odds.
        game->save.spinPity = 0;
        const Game::SpinResult result = game->Spin().value();
        ++drawn[result.tier];
        // Tier 0 holds no items, so everything above it is a duplicate here and pays diamonds by
        // tier.
        ASSERT_EQ(result.dup, result.tier > 0);
        ASSERT_TRUE(!result.dup || result.reward.kim == Config::SpinDupKim[result.tier]);
    }
    const double percent[] = {60, 28, 10, 2, 0};
    for (int tier = 0; tier < 5; ++tier) {
        // The allowed error shrinks with the odds: about 2.6 points at 60% and 0.5 at 2%. At 0% it
        // is nil, so with everything owned not one spin may land on tier 4.
        EXPECT_NEAR(100.0 * drawn[tier] / Spins, percent[tier], std::sqrt(percent[tier]) / 3)
            << tier;
    }
}

}  // namespace
