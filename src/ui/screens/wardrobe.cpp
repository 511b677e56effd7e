/*
 * Shows the wardrobe one slot at a time, with the player turned to the camera behind the sheet. A
 * tab redraws the sheet for another slot, and a row's button equips its item, rebuilds the player
 * and redraws at the same scroll position. What is owned and worn is read from the game on each
 * drawing, so no state is kept here.
 */
#include "platform/core/text.h"
#include "ui/screens/screen_parts.h"
#include "world/control/player_control.h"
#include "world/world.h"

namespace {

std::string CollectionText(const Game& game) {
    const Milestone* next = game.NextMilestone();
    const std::string goal = next ? Format("Đủ {} món nhận danh hiệu \"{}\" + {} Kim cương.",
                                           next->count, next->title, next->kim)
                                  : "Bạn đã là Huyền thoại tủ đồ!";
    return Format("Đã sưu tầm {}/{} món. {} Cửa hàng đổi đồ mỗi ngày.", game.OwnedCollectibles(),
                  Game::TotalCollectibles(), goal);
}

void SlotTabs(Element* body, Slot current) {
    // The tab's number is used both as the value of Slot and as the index into AllSlots, so the
    // names, the enum and AllSlots must share one order.
    Choices(body, Config::SlotNames, static_cast<int>(current),
            [](int slot) { UI::I->WardrobeSheet(AllSlots[slot]); }, {.size = 22, .height = 60});
}

std::string HowToGet(const CosItem& item) {
    switch (item.src) {
        case Src::Event: return Format("Dịp {} · {}", Config::EventName(item.ev), item.PriceText());
        case Src::Season: return "Phần thưởng Mùa giải";
        case Src::Vip: return "Dành cho VIP";
        case Src::Special: return "Quà đặc biệt";
        case Src::Wheel: return "Vòng quay may mắn";
        default: return item.PriceText();
    }
}

void Wear(const CosItem& item) {
    Game::I->Equip(item.id);
    // The item is equipped first, so that the rebuilt player already wears it.
    World::I->RebuildPlayer();
    UI::I->Toast("Đã đổi " + ToLower(SlotName(item.slot)));
    UI::I->KeepScroll(UI::Do(&UI::WardrobeSheet, item.slot));
}

ListRow ItemRow(const CosItem& item, bool worn) {
    const bool owned = Game::I->Owns(item.id);
    const std::string source = owned ? (worn ? "Đang dùng" : "Đã có") : K::Esc(HowToGet(item));
    // The button doubles as a status: it can be pressed only for an item that is owned and not
    // worn. The action holds its own copy of the item.
    return {.icon = {item.color},
            .title = K::Esc(item.name),
            .desc = item.RarityTag() + " · " + source,
            .button = worn ? "Đang mặc" : (owned ? "Mặc" : "Chưa có"),
            .enabled = owned && !worn,
            .act = [=] { Wear(item); },
            .highlight = worn};
}

}  // namespace

void UI::WardrobeSheet(Slot slot) {
    Element* body = SheetCustom("Tủ đồ", CollectionText(*Game::I));
    // Must follow SheetCustom, which ends any close-up as it opens the sheet.
    Preview();
    SlotTabs(body, slot);

    const std::string worn = Game::I->Equipped(slot);
    for (const CosItem& item : Config::Cosmetics) {
        if (item.slot == slot) Row(body, ItemRow(item, item.id == worn));
    }
    CloseButton(body);
}

void UI::Preview() {
    if (PlayerControl::I) PlayerControl::I->closeUp = true;
    if (World::I && World::I->player) FaceCamera(*World::I->player);
}

void UI::FaceCamera(Agent& player) {
    if (player.Training()) return;

    player.Stop();
    player.object->SetRotation(Quat::Yaw(180));
}
