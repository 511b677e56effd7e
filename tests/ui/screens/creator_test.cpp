/*
 * Tests the character creator in its two roles: the free first creation, entered from a save
 * without a look, and the paid change from the menu. Taps alter a look that is checked in the live
 * save and, after saving, in the stored one as well.
 */
#include "platform/device/storage.h"
#include "ui/screens/screen_fixture.h"
#include "world/control/player_control.h"

namespace {

SaveData WithoutCharacter() {
    SaveData save = Regular();
    // An empty look has not been created yet, which makes the game open the creator by itself.
    save.look = {};
    return save;
}

struct FirstCreation : ScreenTest {
    FirstCreation() : ScreenTest(WithoutCharacter()) {}
};

using Restyle = ScreenTest;

Appearance StoredLook() {
    // Reads back what was written to storage, so a change that exists just in memory does not
    // pass.
    return FromJson<SaveData>(Storage::GetString(Game::Key))->look;
}

TEST_F(FirstCreation, IsFreeAndLeadsToTheWelcome) {
    game.Until("Tạo hình nhân vật");
    EXPECT_TRUE(PlayerControl::I->closeUp);
    EXPECT_FALSE(game.Shows("Hủy"));

    game.Tap("Nữ");
    EXPECT_EQ(Save().look.hairStyle, Look::LongHair);
    game.Tap("Búi tó");
    // The first tap on "Nữ" brought long hair along. Tapping it again must keep the bun chosen
    // since.
    game.Tap("Nữ");
    TapKeepingScroll("Áo thun xám");
    game.Tap("Xong, vào tập");
    EXPECT_EQ(Title(), "Chào Tèo!");
    EXPECT_EQ(StoredLook(), (Appearance{.created = true, .hairStyle = Look::Bun, .gender = 1}));
    EXPECT_EQ(Game::I->Equipped(Slot::Shirt), "shirt_start_grey");
    EXPECT_EQ(Save().whey, SaveData().whey);

    game.Tap("Vào tập");
    EXPECT_FALSE(UI::I->SheetOpen());
    EXPECT_FALSE(PlayerControl::I->closeUp);
}

TEST_F(FirstCreation, WarnsThatAShirtHidesTheDragon) {
    game.Tap("Rồng ngực");
    EXPECT_TRUE(game.Shows("Rồng ngực chỉ thấy khi chọn áo \"Cởi trần\""));
    EXPECT_EQ(Save().look.tattoo, Look::ChestDragon);

    game.Tap("Cởi trần (nữ: áo bra)");
    // Gives the first warning time to fade, or the last check would find the old text.
    game.Wait(3);
    game.Tap("Rồng ngực");
    EXPECT_FALSE(game.Shows("Rồng ngực chỉ thấy"));
}

TEST_F(Restyle, ChangesTheLookOnlyWhenPaidFor) {
    // The visits share one save. Cancelling, returning to the old gender and being one Whey short
    // all leave gender 0, so the last visit starts unchanged and pays 30 for the switch.
    const Appearance before = Save().look;
    const struct {
        float whey;
        std::vector<const char*> taps;
        float wheyAfter;
        int gender;
    } visits[] = {
        {30, {"Nữ", "Hủy"}, 30, 0},
        {30, {"Nữ", "Nam", "Lưu · 30 Whey"}, 30, 0},
        {29, {"Nữ", "Lưu · 30 Whey"}, 29, 0},
        {30, {"Nữ", "Lưu · 30 Whey"}, 0, 1},
    };
    for (const auto& visit : visits) {
        Save().whey = visit.whey;
        Open("Tạo hình");
        for (const char* button : visit.taps) game.Tap(button);

        EXPECT_FALSE(UI::I->SheetOpen());
        EXPECT_EQ(Save().whey, visit.wheyAfter);
        EXPECT_EQ(Save().look.gender, visit.gender);
        // Unlike in the first creation, changing gender here leaves the hair alone.
        EXPECT_EQ(Save().look.hairStyle, before.hairStyle);
    }
    EXPECT_EQ(StoredLook().gender, 1);
}

}  // namespace
