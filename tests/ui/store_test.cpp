/*
 * Taps through the Kim cương shop, the starter offer, the rewarded videos and the report sheet,
 * and checks both the words on screen and the values in Save(). ScreenTest enters the game
 * beforehand, and its Open closes the current sheet before going through the menu, so one test can
 * visit several screens in a row.
 */
#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "ui/screens/screen_fixture.h"

namespace {

using testing::HasSubstr;

using Store = ScreenTest;

TEST_F(Store, ASimulatedPurchaseIsDoubledOnlyOnceAndShowsInTheHistory) {
    Open("Nạp Kim cương");
    EXPECT_TRUE(game.Shows("Lần đầu nhận 120 Kim cương"));
    // The cancelled attempt must not use up the doubling: the first real purchase gives 2 * 60 =
    // 120, the next a plain 60, hence 180.
    game.Play("tap 20.000đ\ntap Hủy\ntap 20.000đ\ntap \"Mua thử\"");
    EXPECT_TRUE(game.Shows("Đã nhận 60 Kim cương"));
    EXPECT_TRUE(game.Shows("Bạn có 120 Kim cương."));
    EXPECT_TRUE(game.Shows("Gói nhỏ"));
    game.Play("tap 20.000đ\ntap \"Mua thử\"\ntap Đóng");
    EXPECT_EQ(Save().kim, 180);

    Open("Tài khoản");
    game.Tap("Lịch sử giao dịch");
    EXPECT_TRUE(game.Shows("Thanh toán · 60 Kim cương · 0 · 20.000đ"));
    EXPECT_FALSE(game.Shows(Save().acc.phone));
    game.Tap("Quay lại");
    EXPECT_EQ(UI::I->SheetTitle(), "Tài khoản");
}

TEST_F(Store, NothingIsSoldToAnAccountThatIsNotVerified) {
    Save().acc.verified = false;
    Open("Nạp Kim cương");
    game.Tap("20.000đ");
    EXPECT_EQ(UI::I->SheetTitle(), "Đăng ký tài khoản");
}

TEST_F(Store, TheStarterOfferWaitsItsTurnCountsDownAndIsSoldOnce) {
    // With the menu open the offer stays away and is not marked as shown, so it can still appear
    // later.
    game.Tap("Menu");
    UI::I->StarterOfferSheet();
    EXPECT_FALSE(Save().starterOfferShown);

    UI::I->CloseSheet();
    UI::I->StarterOfferSheet();
    // The text is a prefix that fits 23:59:50 to 23:59:59, leaving room for seconds already gone
    // from the 24 hours.
    game.Until("Kết thúc sau 23:59:5", 3);
    game.Play("tap \"Mua ngay 19.000đ\"\ntap \"Mua thử\"");
    EXPECT_TRUE(Game::I->IsVip());

    UI::I->StarterOfferSheet();
    EXPECT_FALSE(UI::I->SheetOpen());
    Open("Nạp Kim cương");
    EXPECT_FALSE(game.Shows("19.000đ"));
}

TEST_F(Store, OnlyAdvertsWatchedToTheEndPayAndOnlyFiveADay) {
    // Starts at 3 of 5. Closing after 4.5 s leaves the count alone; the two videos watched to the
    // end bring it to 5, where the daily limit applies.
    Save().adCount = 3;
    Open("Quà video");
    game.Play("tap \"+15 Whey\"\nwait 4.5");
    UI::I->CloseSheet();
    game.Wait(2);
    EXPECT_EQ(Save().adCount, 3);

    Open("Quà video");
    game.Play("tap \"+15 Whey\"\nwait 5.2");
    EXPECT_EQ(Save().whey, Regular().whey + 15);

    Open("Quà video");
    game.Tap("Hồi đầy thể lực");
    // Emptied only once the video is running, so the full bar must come from its end.
    Game::I->stamina = 0;
    game.Until("Thể lực đã đầy", 6);
    EXPECT_EQ(Game::I->stamina, Game::I->MaxStamina());

    Open("Quà video");
    EXPECT_TRUE(game.Shows("Hôm nay bạn đã xem đủ 5 lượt."));
}

TEST_F(Store, AReportCanStillBeSentAfterItsSubjectHasLeft) {
    Agent& other = World::SpawnRemote("<b>Tí", World::I->player->Position(), {});
    UI::I->ReportSheet(other);
    // The agent is gone from here on, so the sheet needs its own copy of the name to write the
    // report.
    World::I->DespawnRemote(&other);
    game.Tap("Gian lận");
    EXPECT_TRUE(game.Shows("Đã gửi báo cáo. Cảm ơn bạn!"));
    EXPECT_THAT(Files::Read(Files::InData("bao-cao.txt")).value_or(""),
                HasSubstr("<b>Tí | Gian lận"));
}

}  // namespace
