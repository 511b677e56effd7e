/*
 * Builds the main menu from four groups of tiles, with a card of tips for new players. The tile
 * functions read the game each time the menu opens, so badges and the starter offer follow its
 * current state. LoadMenuIcons goes through the same lists to load the icons ahead. The saved
 * menuTips flag controls both the card and the pulsing tiles.
 */
#include "platform/core/text.h"
#include "ui/behaviours.h"
#include "ui/ui.h"

namespace {

/// The tiles that the tips speak of, which pulse until the player has read them.
constexpr std::array TipKeys = {"login", "quest", "shop", "wardrobe", "map"};

/// What the tips say of those tiles, in the same order.
constexpr std::array<const char*, TipKeys.size()> Tips = {
    "<b>Điểm danh</b>: vào game mỗi ngày nhận quà, ngày thứ 7 có áo hiếm.",
    "<b>Nhiệm vụ</b>: tập máy, vào lớp, spot tạ… xong là nhận Whey.",
    "<b>Cửa hàng</b>: đồ mới mỗi ngày, bấm Thử để mặc thử trước khi mua.",
    "<b>Tủ đồ</b>: thay đồ đã có. Sưu tầm đủ món nhận danh hiệu.",
    "<b>Bản đồ</b>: lên cấp mở phòng gym xịn hơn, tập được nhiều Cơ hơn.",
};

// A badge is given either as a yes or no, like the login gift, or as a count, like the quests.
// Tiles without one leave it out.
std::vector<Tile> DailyTiles(const Game& game) {
    return {
        // icon, label, opens, badge
        {"login", "Điểm danh", UI::Do(&UI::LoginSheet), game.LoginClaimable()},
        {"quest", "Nhiệm vụ", UI::Do(&UI::QuestSheet), game.ClaimableQuests()},
        {"wheel", "Vòng quay", UI::Do(&UI::WheelSheet, std::nullopt), game.FreeSpinReady()},
        {"event", "Sự kiện", UI::Do(&UI::EventSheet)},
        {"ads", "Quà video", UI::Do(&UI::AdSheet)},
    };
}

std::vector<Tile> ShoppingTiles(const Game& game) {
    // The season badge adds up two things to claim: with 2 rewards and 1 mission ready it is 3.
    std::vector<Tile> tiles = {
        {"shop", "Cửa hàng", UI::Do(&UI::CosShopSheet, UI::DailyTab)},
        {"wardrobe", "Tủ đồ", UI::Do(&UI::WardrobeSheet, Slot::Shirt)},
        {"kim", "Nạp Kim cương", UI::Do(&UI::KimStoreSheet)},
        {"vip", "Thẻ VIP", UI::Do(&UI::VipSheet), game.VipClaimable()},
        {"season", "Mùa giải", UI::Do(&UI::SeasonSheet),
         game.SeasonClaimable() + game.MissionsClaimable()},
    };
    // Put in front of the others while the offer lasts. It opens the same sheet as the Kim tile.
    if (game.StarterAvailable()) {
        tiles.insert(tiles.begin(), {"starter", "Gói 19K", UI::Do(&UI::KimStoreSheet), 1});
    }
    return tiles;
}

std::vector<Tile> TrainingTiles() {
    return {
        {"map", "Bản đồ", UI::Do(&UI::MapSheet)},
        {"classes", "Lớp học", UI::Do(&UI::ScheduleSheet)},
        {"drinks", "Quầy nước", UI::Do(&UI::ShopSheet)},
        {"level", "Cấp độ", UI::Do(&UI::LevelSheet)},
        {"creator", "Tạo hình", UI::Do(&UI::CreatorSheet, false)},
    };
}

std::vector<Tile> CareerTiles(const Game& game) {
    // Pending earnings raise the badge only from 1 upwards, so a smaller fraction does not call
    // the player over.
    return {
        {"career", "Sự nghiệp", UI::Do(&UI::CareerSheet), game.save.pending >= 1},
        {"leader", "Xếp hạng", UI::Do(&UI::LeaderSheet), game.save.weekRewardPending},
        {"account", "Tài khoản", UI::Do(&UI::AccountSheet)},
    };
}

void DismissTips() {
    // Set before the menu is rebuilt, since MenuSheet and MenuGroup read it to decide on the card
    // and the pulse.
    Game::I->save.menuTips = true;
    Game::I->Dirty();
    UI::I->MenuSheet();
}

void MenuTips(Element* body) {
    Image* card = K::Img(body, K::Warm, "Tips");
    K::V(card, {.margins = Pad(22, 18), .spacing = 10, .expand = true});
    K::T(card, "Mới vào? Bắt đầu từ mấy ô đang nhấp nháy nè", {.size = 28, .bold = true});
    // Key and text are paired by index, so reordering one array means reordering the other. Tips
    // takes its size from TipKeys, so a key added without a text would leave a null pointer here.
    for (int i = 0; i < Count(TipKeys); ++i) {
        Element* line = K::Line(card, "Tip", 14);
        UI::IconImage(line, TipKeys[i], 64);
        K::T(line, Tips[i], {.size = 24, .flex = 1});
    }
    K::Btn(card, "Đã hiểu", DismissTips, {.height = 80});
}

void MenuGroup(Element* body, std::string_view title, const std::vector<Tile>& tiles) {
    K::T(body, ToUpper(title), {.size = 24, .color = K::Sub, .bold = true});
    Element* grid = UI::TileGrid(body, 4, 200);
    for (const Tile& tile : tiles) {
        const Button* icon = UI::IconTile(grid, tile);
        // A tile pulses only if a tip speaks of it and the tips have not been dismissed.
        if (IsIn(TipKeys, tile.key) && !Game::I->save.menuTips) icon->object->Add<Pulse>();
    }
}

}  // namespace

// Decoding them all as the menu first opens would cost a frame.
void UI::LoadMenuIcons() {
    const Game& game = *Game::I;
    for (const auto& group :
         {DailyTiles(game), ShoppingTiles(game), TrainingTiles(), CareerTiles(game)}) {
        // Called only for the loading; the icon it returns is not used. A tile added to one of the
        // groups is covered without a change here.
        for (const Tile& tile : group) Icon(tile.key);
    }
}

void UI::MenuSheet() {
    const Game& game = *Game::I;
    Element* body = SheetCustom("Menu", Format("{} · {} · {} Kim cương", game.LevelText(),
                                               game.RoleTitle(), K::Num(game.save.kim)));
    if (!game.save.menuTips) MenuTips(body);

    MenuGroup(body, "Hằng ngày", DailyTiles(game));
    MenuGroup(body, "Mua sắm", ShoppingTiles(game));
    MenuGroup(body, "Tập luyện", TrainingTiles());
    MenuGroup(body, "Sự nghiệp", CareerTiles(game));
    CloseButton(body);
}
