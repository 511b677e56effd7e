/*
 * Checks sharing a workout from the flex button to the picture handed to the desktop. Flex brings
 * up an offer; taking it hides the HUD, shows a card over the gym, captures the screen to a cached
 * file and shares that with a text, after which the HUD returns. The tests look at each stage, and
 * at what must stay undisturbed meanwhile.
 */
#include "catalog/live_content.h"
#include "platform/device/files.h"
#include "play/gym_visit.h"
#include "ui/share_card.h"

namespace {

constexpr char Offer[] = "Chụp ảnh khoe lên mạng";

struct Share : testing::Test, GymVisit {
    void Flex() {
        game.Tap("Khoe cơ");
        game.Until(Offer, 2);
    }
};

TEST_F(Share, AFlexBecomesAPictureOfTheScreenWithTheCardOnIt) {
    // Set before the flex, since both the card and the shared text use it: the card in its short
    // form, the text in full.
    LiveContent::Current.shareLink = "https://ironvale.example/tai/?ref=anh";
    Flex();
    game.Tap(Offer);
    // Long enough for the card to appear but not for the picture to be shared, so the texts read
    // next are those being photographed.
    game.Wait(0.1);
    EXPECT_FALSE(game.Shows("Menu"));
    EXPECT_THAT(game.Texts(),
                testing::IsSupersetOf({"Thứ Bảy, ngày 26/12/2026", "Cấp 15", "Tại Gym công viên",
                                       "“Chậm cũng được, miễn đừng dừng.”",
                                       "Cùng tập tại ironvale.example/tai"}));
    game.Until([&] { return !game->shared.empty(); }, 2);

    const Desktop::Shared& shared = game->shared.front();
    EXPECT_EQ(shared.file, Files::InCache("ironvale-fit-khoe-co.png"));
    EXPECT_THAT(shared.text, testing::EndsWith(", cấp 15, chuỗi 1 ngày! Vô tập chung nè: " +
                                               LiveContent::Current.shareLink));
    const auto picture = Texture::Decode(Files::Read(shared.file).value());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
    EXPECT_LT(picture->At(5, 5).g, 40) << "the dark panel";
    EXPECT_GT(picture->At(270, 19).r, 150) << "the golden frame";

    EXPECT_EQ(Game::I->Today("share"), 1);
    EXPECT_TRUE(game.Shows("Menu"));
    EXPECT_FALSE(game.Shows("Hôm nay tôi đã tập"));
}

TEST_F(Share, APlayerOnAMachineIsPicturedTrainingThere) {
    Machine& bench = MachineOf(MType::Bench);
    Approach(bench);
    const Agent& player = *World::I->player;
    // Noted beforehand, to show that posing for the picture leaves the player turned the same way
    // on the bench.
    const Vec3 facing = player.object->Forward();
    UI::I->OfferShare();
    game.Tap(Offer);
    game.Until([&] { return !game->shared.empty(); }, 2);
    EXPECT_EQ(player.machine, &bench);
    EXPECT_LT(Distance(player.object->Forward(), facing), 1e-4f);
}

TEST_F(Share, TheCardLetsATapThroughToTheGymBehindIt) {
    Flex();
    game.Tap(Offer);
    game.Wait(0.1);
    // Without the card on screen the sweep below would prove nothing.
    ASSERT_TRUE(game.Shows("Hôm nay tôi đã tập"));
    // Every second pixel each way, 480 rows of 270 points, so that even a small element that
    // catches taps is found.
    for (float y = 1; y < 960; y += 2) {
        for (float x = 1; x < 540; x += 2) ASSERT_FALSE(UI::I->OverUI({x, y})) << x << ", " << y;
    }
}

TEST(ShareLink, ShortensToHostAndPath) {
    // The query goes from the first question mark on, then trailing slashes. A scheme is dropped
    // inside the path too, as in the last pair, and a link that would end up empty is shown as it
    // is.
    const std::pair<const char*, const char*> links[] = {
        {"https://ironvale.example/tai/?ref=anh", "ironvale.example/tai"},
        {"http://ironvale.example//", "ironvale.example"},
        {"ironvale.example/a?b?c", "ironvale.example/a"},
        {"?ref=anh", "?ref=anh"},
        {"https://a.example/http://b", "a.example/b"},
    };
    for (const auto& [link, shown] : links) EXPECT_EQ(ShareCard::ShortLink(link), shown) << link;
}

TEST_F(Share, TheOfferGoesWithTimeOrAsSoonAsASheetOpens) {
    Flex();
    game.Wait(7.1);
    EXPECT_FALSE(game.Shows(Offer));

    // A fresh offer, closed by the sheet long before its time is up.
    Flex();
    game.Play("tap Menu\nwait 0.1");
    EXPECT_FALSE(game.Shows(Offer));
}

}  // namespace
