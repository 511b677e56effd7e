/*
 * Checks what the game pays out and how it says so: login gifts, quests, weekly places, VIP, the
 * season, drinks, levels and the wheel. Tests bring the save to the edge of a reward, claim it
 * through the screens, and compare balances and messages. Whey begins at 0 and no login gift is
 * claimed, so a balance of Whey is the reward itself.
 */
#include "platform/core/text.h"
#include "ui/screens/screen_fixture.h"

namespace {

struct Rewards : ScreenTest {
    Rewards() {
        Save().whey = 0;
        Save().loginClaimed.clear();
    }
};

TEST_F(Rewards, TheLoginGiftIsPaidOnceADay) {
    Open("Điểm danh");
    game.Tap("Nhận quà ngày 1");
    EXPECT_EQ(Save().whey, 30);
    EXPECT_TRUE(game.Shows("Đã nhận: +30 Whey"));
    EXPECT_TRUE(Disabled("Đã nhận hôm nay, mai quay lại nha"));
}

TEST_F(Rewards, ALoginGiftClaimedAfterMidnightIsNamedAsWhatItIs) {
    Open("Điểm danh");
    // The finger goes down on one day and is lifted on the next. The button promised the first
    // gift, worth 30, but the release pays 50, and the message has to name that amount.
    game.Do("hold \"Nhận quà ngày 1\"");
    game.Play("skip 86400\nrelease");
    EXPECT_EQ(Save().whey, 50);
    EXPECT_TRUE(game.Shows("Đã nhận: +50 Whey"));
}

TEST_F(Rewards, AQuestPaysWhenItIsDone) {
    // Seven are tracked where two are needed, and the progress must stop at 2/2.
    Game::I->Track("flex", 7);
    Open("Nhiệm vụ");
    EXPECT_TRUE(game.Shows("2/2 · thưởng 5 Whey"));
    EXPECT_TRUE(Disabled("Tập đủ 60 lần"));

    game.Tap("Khoe cơ 2 lần");
    EXPECT_EQ(Save().whey, 5);
    EXPECT_TRUE(game.Shows("+5 Whey"));
    EXPECT_TRUE(Disabled("Đã nhận"));
}

TEST_F(Rewards, LastWeeksPlaceIsPaidAndThisWeeksIsAlwaysListed) {
    Save().name = "<b>Tèo";
    Save().weekKg = 1e6f;
    // Exactly seven days later it is a new week, and the huge lift counts as last week's.
    game.Do("skip 604800");
    Open("Xếp hạng");
    game.Tap("Thưởng tuần trước: hạng 1");
    EXPECT_EQ(Save().kim, 50);
    EXPECT_EQ(Save().title, "Vua đẩy tạ");
    EXPECT_FALSE(game.Shows("Thưởng tuần trước"));

    EXPECT_TRUE(game.Shows("‹b›Tèo (bạn)"));
    // With nothing lifted this week the player is far down, so the list shows fifteen places, a
    // gap and then the player's own row.
    EXPECT_TRUE(IsIn(game.Texts(), "#15"));
    EXPECT_TRUE(IsIn(game.Texts(), "…"));
    EXPECT_FALSE(IsIn(game.Texts(), "#16"));

    const int week = Game::WeekNow();
    // Index 15 is the sixteenth place. One kilo more than its holder puts the player right below
    // the fifteenth, which closes the gap.
    Save().weekKg = Game::I->Leaderboard(week, Game::WeekFraction(week), 0)[15].kg + 1;
    Open("Xếp hạng");
    EXPECT_TRUE(IsIn(game.Texts(), "#16"));
    EXPECT_FALSE(IsIn(game.Texts(), "…"));
}

TEST_F(Rewards, BuyingVipBringsADailyGift) {
    Open("Thẻ VIP");
    EXPECT_FALSE(game.Shows("quà hôm nay"));

    game.Tap("Mua VIP · 39.000đ");
    game.Tap("Mua thử");
    game.Tap("Nhận quà hôm nay");
    EXPECT_EQ(Save().whey, 40);
    EXPECT_EQ(Save().kim, 10);
    EXPECT_TRUE(Disabled("Đã nhận quà hôm nay"));
    EXPECT_TRUE(game.Shows("Gia hạn 30 ngày · 39.000đ"));
}

TEST_F(Rewards, TheSeasonPaysChallengesAndBothTracks) {
    const MissionDef& mission = *Game::I->Missions().front();
    Save().today.push_back({mission.key, mission.need});
    // A tier takes 100 points, so tier 29 with 50 on top is 2950, meaning the mission adds 60 to
    // these 2890.
    Save().seasonXp = 2890;
    game.Tap("Mùa giải");
    game.Tap(mission.title);
    EXPECT_EQ(Save().whey, 10);
    EXPECT_TRUE(game.Shows("Bậc 29/30 · 50/100 điểm tới bậc sau."));

    TapKeepingScroll("Giày xanh dương");
    EXPECT_TRUE(game.Shows("Đã nhận Giày xanh dương. Mặc ở Tủ đồ"));
    EXPECT_TRUE(Disabled("Giày xanh dương · đã nhận"));
    EXPECT_TRUE(Disabled("Rồng con · cần thẻ"));

    game.Tap("Mở Thẻ Mùa giải · 59.000đ");
    game.Tap("Mua thử");
    game.Tap("Rồng con");
    EXPECT_TRUE(Game::I->Owns("pet_rong"));
    EXPECT_TRUE(Disabled("Lửa"));
}

TEST_F(Rewards, ADrinkShowsHowLongItLasts) {
    const ItemDef& drink = *FindIn(Config::Items, [](const ItemDef& d) { return d.dur > 0; });
    // The price is all the player has, so a second drink is out of reach and its button is
    // disabled.
    Save().whey = drink.price;
    Open("Quầy nước");
    game.Tap(drink.name);
    EXPECT_EQ(World::I->player->bubble, drink.name);
    EXPECT_TRUE(game.Shows(drink.name + "  · còn "));
    EXPECT_TRUE(Disabled(Format("{} Whey", drink.price)));
}

TEST_F(Rewards, TheLadderEndsAtTheTopLevel) {
    Open("Cấp độ");
    EXPECT_TRUE(game.Shows("Còn 20 Cơ nữa lên cấp 2"));
    EXPECT_TRUE(game.Shows("ở cấp 4."));

    Save().co = 1e9f;
    Open("Cấp độ");
    EXPECT_TRUE(game.Shows("Bạn đã đạt cấp cao nhất!"));
    EXPECT_FALSE(game.Shows("Tiến hóa thành"));
}

TEST_F(Rewards, TheWheelRevealsItsPrizeAfterTheReel) {
    Save().spinTickets = 1;
    // The counter stands at its limit, which forces the rarest kind of prize on the next spin.
    Save().spinUltra = Config::SpinUltraPity;
    Open("Vòng quay");
    game.Tap("Quay miễn phí");
    // The prize is already owned on the tap, before the reel has stopped, which is why the test
    // can know its name this early.
    const CosItem& prize = *Config::Cos(Save().owned.at(0));
    EXPECT_TRUE(Disabled("Quay miễn phí"));

    game.Wait(2.5);
    EXPECT_TRUE(game.Shows("Đang quay..."));
    // The reel is still turning after 2.5 seconds and must stop within one more.
    game.Until("CỰC HIẾM!", 1);
    game.Until("Cực hiếm · đã cất vào Tủ đồ", 1.5);
    EXPECT_TRUE(game.Shows("Tèo vừa quay được " + prize.name + " (Cực hiếm)!"));

    game.Tap("Mặc ngay " + prize.name);
    EXPECT_EQ(Game::I->Equipped(prize.slot), prize.id);
    game.Tap("Quay · 1 vé");
    game.Until("Hết lượt, mai quay tiếp", 5);
}

TEST_F(Rewards, LeavingTheWheelKeepsThePrizeAndSkipsTheShow) {
    Save().spinPity = Config::SpinPity;
    Open("Vòng quay");
    game.Tap("Quay miễn phí");
    game.Tap("Đóng");
    // Longer than the reel runs, so a reveal or announcement left over from the closed sheet would
    // have shown by now.
    game.Wait(5);
    EXPECT_EQ(Count(Save().owned), 1);
    EXPECT_FALSE(UI::I->SheetOpen());
    EXPECT_FALSE(game.Shows("vừa quay được"));
}

TEST_F(Rewards, ADuplicatePrizeBecomesDiamondsWithNothingToWear) {
    // With the whole catalogue owned, whichever item the forced prize picks is a duplicate, and
    // the test does not depend on chance.
    for (const CosItem& item : Config::Cosmetics) Save().owned.push_back(item.id);
    Save().spinPity = Config::SpinPity;
    Open("Vòng quay");
    game.Tap("Quay miễn phí");
    game.Until("trùng đồ nên đổi thành Kim cương", 5);
    EXPECT_FALSE(game.Shows("Mặc ngay"));
    EXPECT_TRUE(game.Shows("Tèo vừa quay được +"));
}

TEST_F(Rewards, TheStreakRowSaysWhatTodayStillNeeds) {
    const struct {
        int reps;
        // The goal is 30: below it the count is shown, at it and beyond it the row says done, so
        // 45 does not read as 45/30.
        const char* ending;
    } days[] = {{12, "· hôm nay 12/30"}, {30, "· hôm nay đã đủ"}, {45, "· hôm nay đã đủ"}};
    for (const auto& day : days) {
        // The list is replaced and not added to, so each case starts from its own count.
        Save().today = {{"rep", day.reps}};
        Open("Sự kiện");
        EXPECT_TRUE(game.Shows(day.ending)) << day.reps;
    }
}

}  // namespace
