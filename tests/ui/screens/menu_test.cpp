/*
 * Tests the menu as the hub of the game: where its tiles lead, what its badges and tips show, and
 * how update notices and the minors' lock compete for the sheet. The helpers read the open scroll
 * area, so the menu has to be on screen before they are called. Badge tests change the save first
 * and then open the menu again to see new values.
 */
#include "catalog/live_content.h"
#include "ui/behaviours.h"
#include "ui/screens/screen_fixture.h"

namespace {

using Menu = ScreenTest;

int PulsingTiles() {
    return Count(SheetScroll().object->AllInChildren<Pulse>());
}

/// What the red badge on the tile says; empty when it has none.
std::string BadgeOn(const std::string& label) {
    // Tiles are found by object name. A missing tile gets an answer of its own, so that it cannot
    // be mistaken for one without a badge.
    for (const Element* tile : SheetScroll().object->AllInChildren<Element>()) {
        if (tile->object->name != "Tile " + label) continue;

        const Label* count = K::LabelOf(tile->object->GetInChildren<Button>());
        return count ? count->Text() : "";
    }
    return "no such tile";
}

TEST_F(Menu, EveryTileOpensItsScreen) {
    const std::pair<const char*, const char*> tiles[] = {
        {"Điểm danh", "Điểm danh 7 ngày"},
        {"Nhiệm vụ", "Nhiệm vụ hôm nay"},
        {"Vòng quay", "Vòng quay may mắn"},
        {"Sự kiện", "Sự kiện"},
        {"Quà video", "Xem quảng cáo nhận quà"},
        {"Gói 19K", "Nạp Kim cương"},
        {"Cửa hàng", "Cửa hàng đồ tập"},
        {"Tủ đồ", "Tủ đồ"},
        {"Nạp Kim cương", "Nạp Kim cương"},
        {"Thẻ VIP", "Thẻ VIP tháng"},
        {"Mùa giải", "Mùa 2 · Giáng sinh"},
        {"Bản đồ", "Bản đồ Ironvale"},
        {"Lớp học", "Lịch lớp nhóm"},
        {"Quầy nước", "Quầy nước"},
        {"Cấp độ", "Cấp độ cơ bắp"},
        {"Tạo hình", "Đổi tạo hình"},
        {"Sự nghiệp", "Sự nghiệp"},
        {"Xếp hạng", "Giải đẩy tạ Ironvale"},
        {"Tài khoản", "Tài khoản"},
    };
    // Two tiles may share a screen: "Gói 19K" and "Nạp Kim cương" both lead to the diamond store.
    for (const auto& [tile, title] : tiles) {
        Open(tile);
        EXPECT_EQ(Title(), title) << tile;
    }
}

TEST_F(Menu, TheTipsAndTheirPulsingGoForGood) {
    game.Tap("Menu");
    EXPECT_EQ(PulsingTiles(), 5);

    game.Tap("Đã hiểu");
    EXPECT_EQ(Title(), "Menu");
    EXPECT_FALSE(game.Shows("Mới vào?"));
    EXPECT_EQ(PulsingTiles(), 0);
    // The flag in the save is what keeps the tips away for later visits.
    EXPECT_TRUE(Save().menuTips);
}

TEST_F(Menu, BadgesCountWhatWaits) {
    // Income of 0.6 is less than one whole unit and earns no badge, while 1 does further down.
    Save().pending = 0.6f;
    game.Tap("Menu");
    EXPECT_EQ(BadgeOn("Sự nghiệp"), "");
    EXPECT_EQ(BadgeOn("Gói 19K"), "1");

    for (const MissionDef* m : Game::I->Missions()) Save().today.push_back({m->key, m->need});
    Save().seasonXp = 200;
    Save().pending = 1;
    // Once the starter pack is bought, its tile goes away altogether and not just its badge.
    Save().starterBought = true;
    game.Tap("Đóng");
    game.Tap("Menu");
    EXPECT_EQ(BadgeOn("Mùa giải"), "5");
    EXPECT_EQ(BadgeOn("Sự nghiệp"), "1");
    EXPECT_EQ(BadgeOn("Gói 19K"), "no such tile");
}

TEST_F(Menu, AnUpdateCanBePutOffUnlessItIsForced) {
    LiveData update{.latestVersion = "9.0", .apkUrl = "https://example.org/a", .updateNote = "Mới"};
    LiveContent::UpdateAnnounced.Emit(update);
    EXPECT_TRUE(game.Shows("Mới\nBạn đang dùng bản"));
    game.Tap("Tải bản mới");
    // The download opens the address but leaves the sheet up, so the player can still put the
    // update off.
    EXPECT_EQ(game->opened, std::vector{update.apkUrl});
    EXPECT_EQ(Title(), "Có bản mới 9.0");
    game.Tap("Để sau");
    EXPECT_FALSE(UI::I->SheetOpen());

    // The same notice is sent again with the flag set, which takes the way out away.
    update.forceUpdate = true;
    LiveContent::UpdateAnnounced.Emit(update);
    EXPECT_TRUE(game.Shows("Cần cập nhật để chơi tiếp."));
    EXPECT_FALSE(game.Shows("Để sau"));
}

TEST_F(Menu, NoUpdateInterruptsAMinorsLock) {
    Save().acc.by = 2012;
    Save().playSec = Config::MinorDailyMinutes * 60;
    // The time played equals the daily limit exactly, and a moment of play is enough for the lock
    // to appear.
    game.Wait(0.1);
    const std::string lock = Title();
    // If no lock had come up, the last comparison could pass on two empty titles, so the test
    // stops here.
    ASSERT_NE(lock, "");

    LiveContent::UpdateAnnounced.Emit({.latestVersion = "9.0"});
    EXPECT_EQ(Title(), lock);
}

}  // namespace
