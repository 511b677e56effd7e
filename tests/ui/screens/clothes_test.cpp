/*
 * Covers clothes from shop to wardrobe: buying, wearing, trying on, bundles, pets and event items.
 * Each test sets the purse in the save, walks through the sheets by their button texts and then
 * compares the screen with the game's state. Prices are read from the catalogue or matched
 * exactly, so balances end at known numbers. Sheets are opened again after the state is changed
 * from outside.
 */
#include "catalog/live_content.h"
#include "ui/screens/screen_fixture.h"
#include "world/control/fitting_room.h"
#include "world/control/player_control.h"
#include "world/people/pet.h"

namespace {

using Clothes = ScreenTest;

TEST_F(Clothes, WhatIsBoughtIsWornAndStaysInTheWardrobe) {
    const CosItem& item = *Game::I->DailyShop().back();
    Save().whey = 0;
    Open("Cửa hàng");
    EXPECT_TRUE(Disabled(item.name));

    // The purse holds exactly the price, so the balance afterwards must read 0 and 0.
    Save().whey = item.whey;
    Save().kim = item.kim;
    Open("Cửa hàng");
    EXPECT_EQ(SheetScroll().Offset(), 0);
    TapKeepingScroll(item.name);
    EXPECT_TRUE(game.Shows("Đã mua và mặc " + item.name));
    EXPECT_TRUE(game.Shows("Bạn có 0 Whey và 0 Kim cương."));
    EXPECT_EQ(Game::I->Equipped(item.slot), item.id);

    const std::string plain = Config::DefaultOf(item.slot);
    Open("Tủ đồ");
    game.Tap(Config::SlotNames[static_cast<int>(item.slot)]);
    EXPECT_TRUE(Disabled(item.name));
    game.Tap(Config::Cos(plain)->name);
    EXPECT_EQ(Game::I->Equipped(item.slot), plain);
    TapKeepingScroll(item.name);
    EXPECT_EQ(Game::I->Equipped(item.slot), item.id);
}

TEST_F(Clothes, ATryOnOutlastsAPurchaseButNotItsTabOrSheet) {
    const std::vector<const CosItem*> stock = Game::I->DailyShop();
    // This refers to the live list and not to a copy, so each check below sees the current try-on.
    const std::vector<std::string>& tried = World::I->tryOn;
    Save().whey = Save().kim = 5000;
    Open("Cửa hàng");
    game.Tap("Thử");
    // Buying the second item must neither end the try-on of the first nor make the first one
    // owned.
    game.Tap(stock[1]->name);
    EXPECT_EQ(tried, std::vector{stock[0]->id});
    EXPECT_TRUE(game.Shows(stock[0]->name + "  · đang thử"));
    EXPECT_FALSE(Game::I->Owns(stock[0]->id));

    // Another tab, the diamond store and closing the sheet must each clear the clothes and release
    // the camera. Every pass opens the shop afresh, so one way out cannot hide a failure of the
    // next.
    for (const char* wayOut : {"Đổi Whey", "Nạp Kim cương", "Đóng"}) {
        Open("Cửa hàng");
        game.Tap("Bộ đồ");
        game.Tap("Thử");
        EXPECT_EQ(tried, Config::Bundles[0].items);
        EXPECT_TRUE(PlayerControl::I->closeUp);

        game.Tap(wayOut);
        EXPECT_TRUE(tried.empty()) << wayOut;
        EXPECT_FALSE(PlayerControl::I->closeUp) << wayOut;
    }
}

TEST_F(Clothes, APetJoinsTheCloseUpAndFollowsAgainAfterIt) {
    Game::I->Grant("pet_corgi", "Quà");
    Open("Tủ đồ");
    game.Tap("Thú cưng");
    game.Tap("Corgi");
    game.Wait(0.1);
    const Agent& player = *World::I->player;
    const Object& pet = *player.pet->object;
    // The pet has to move to the fitting room's layer along with the player, and return to layer 0
    // once the sheet is closed.
    EXPECT_EQ(pet.layer, FittingRoom::Layer);
    EXPECT_LT(FlatDistance(pet.Position(), player.Position()), 1);

    game.Tap("Đóng");
    game.Play("key W 1\nwait 2");
    EXPECT_EQ(pet.layer, 0);
    EXPECT_LT(FlatDistance(pet.Position(), player.Position()), 2);
}

TEST_F(Clothes, DiamondsBuyBundlesAndWhey) {
    // The 59 diamonds pay for the bundle and the 100 Whey with nothing left over, which is why the
    // larger pack is disabled in between. The 130 Whey at the end include 30 from before.
    Save().kim = 59;
    Open("Cửa hàng");
    game.Tap("Bộ đồ");
    game.Tap("Thử");
    game.Tap("Bộ Gym Rat");
    EXPECT_EQ(Game::I->Equipped(Slot::Ears), "ears_black");
    EXPECT_TRUE(World::I->tryOn.empty());
    EXPECT_TRUE(game.Shows("tai nghe đen · đã có đủ"));

    game.Tap("Đổi Whey");
    EXPECT_TRUE(Disabled("550 Whey"));
    game.Tap("100 Whey");
    EXPECT_TRUE(game.Shows("Bạn có 130 Whey và 0 Kim cương."));
}

TEST_F(Clothes, LiveBundlesWithoutKnownItemsAreListed) {
    // One bundle is empty and cannot be bought. The other names an unknown item beside a known
    // one, and must still be listed with a saving worked out.
    LiveContent::Apply(*LiveContent::Parse(R"({"version": 2, "bundles": [
        {"id": "empty", "name": "Bộ rỗng", "desc": "Rỗng", "items": [], "kim": 5},
        {"id": "odd", "name": "Bộ lạ", "desc": "Lạ", "items": ["?", "shoes_gold"], "kim": 141}]})"));
    Open("Cửa hàng");
    game.Tap("Bộ đồ");
    EXPECT_TRUE(Disabled("Bộ rỗng"));
    EXPECT_TRUE(game.Shows("Lạ · rẻ hơn 29%"));
}

TEST_F(Clothes, AnEventOffersItsItemsOnlyWhileItRuns) {
    Open("Sự kiện");
    EXPECT_TRUE(game.Shows("Hiện chưa có dịp lễ nào."));
    EXPECT_TRUE(game.Shows("• Tết · 15/1 – 28/2"));

    // 20 January falls between 15/1 and 28/2, so Tết leaves the list of coming events and its
    // items go on sale.
    Clock::Set(*DateTime::FromDate(2027, 1, 20));
    Open("Sự kiện");
    EXPECT_FALSE(game.Shows("• Tết"));
    game.Tap("Xem đồ");
    EXPECT_TRUE(game.Shows("Sử thi · Mũ · bộ Tết"));
    EXPECT_TRUE(game.Shows("Hết dịp lễ là ngừng bán."));
}

}  // namespace
