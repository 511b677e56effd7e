/*
 * Plays the map from the player's side: buying a pass and jumping to its gym, renewing the pass at
 * the reception, and resuming or cancelling a guided walk.
 */
#include "play/gym_visit.h"

namespace {

struct Map : testing::Test, GymVisit {};

TEST_F(Map, APassBoughtFromAfarLeadsToTheJumpAndTheReceptionRenewsIt) {
    Save().passes.clear();
    game.Tap("Bản đồ");
    EXPECT_TRUE(game.Shows("Cơ x1.0 · Whey x1.0 · Chưa có thẻ"));
    EXPECT_TRUE(game.Shows("Cơ x1.5 · Whey x1.35"));
    game.Tap("Gym cao cấp");
    EXPECT_THAT(game.Try("tap \"Thẻ tuần · 350 Whey\""), testing::HasSubstr("disabled"));
    game.Play("tap \"Thẻ ngày · 70 Whey\"\ntap \"Dịch chuyển ngay\"");
    EXPECT_EQ(game.State().venue, "premium");
    // From the 100 Whey at the start, the day pass takes 70 and the jump the other 20.
    EXPECT_EQ(Save().whey, 10);
    EXPECT_FALSE(UI::I->SheetOpen());

    Save().whey = 70;
    const std::int64_t until = Game::I->PassUntil("premium");
    game.Play("spot Reception\nuntil \"Gia hạn thẻ\"\ntap \"Gia hạn thẻ\"");
    game.Tap("Thẻ ngày · 70 Whey");
    // A renewal adds its day to the old end of the pass, not to the present moment.
    EXPECT_EQ(Game::I->PassUntil("premium"), until + DateTime::TicksPerDay);
    EXPECT_FALSE(UI::I->SheetOpen());
}

TEST_F(Map, TheGuidesBannerResumesAWalkThatWasBrokenOffOrCancelsIt) {
    game.Play("tap \"Bản đồ\"\ntap \"Gym hẻm\"\ntap \"Chỉ đường đi bộ\"\nwait 1");
    EXPECT_TRUE(game.Shows("Tới Gym hẻm · còn"));
    EXPECT_FALSE(game.Shows("Tự đi tiếp"));

    // Steering by key breaks off the guided walk, which brings up the button to resume it.
    game.Play("key A 0.2\ntap \"Tự đi tiếp\"\nwait 0.1");
    EXPECT_TRUE(Me().Moving());
    game.Tap("Hủy");
    EXPECT_FALSE(game.Shows("Tới Gym hẻm · còn"));
}

}  // namespace
