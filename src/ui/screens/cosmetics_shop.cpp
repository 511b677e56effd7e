/*
 * Runs the outfit shop: its four tabs, trying things on, and paying with Whey or diamonds. What is
 * being tried on lives in the world's `tryOn` list, and what is owned lives in the save; the rows
 * are drawn from both. A tap on a buy or try button changes that state and then calls CosShopSheet
 * with the same tab, which draws everything again, so no row is updated in place.
 */
#include "platform/core/text.h"
#include "ui/screens/screen_parts.h"
#include "world/world.h"

namespace {

// Also how CosShopSheet recognises that the shop is already open, so another sheet must not use
// the same title.
constexpr char Title[] = "Cửa hàng đồ tập";

/// Adds "Thử" in front of a row's own button.
void TryButton(const Button& buy, std::vector<std::string> ids, int tab) {
    // Captures copies of the ids and the tab, since the action runs after the row has been built
    // and this call has returned.
    const auto onTry = [=] {
        World::I->TryOn(ids);
        UI::I->CosShopSheet(tab);
    };
    K::Btn(buy.Parent(), "Thử", onTry,
           {.skin = K::Light, .size = 24, .height = 72, .minWidth = 110});
    // The new button was added as the last child of the row; moving the buy button behind it puts
    // "Thử" first.
    buy.object->MoveToLast();
}

// Single items

void BuyItem(const CosItem& item, int tab) {
    if (Game::I->BuyCos(item)) {
        // A bought item is no longer on trial. Left in the list, it would still be marked as such
        // when the shop is drawn again.
        std::erase(World::I->tryOn, item.id);
        World::I->RebuildPlayer();
        UI::I->Toast("Đã mua và mặc " + item.name);
    } else {
        UI::I->Toast("Không đủ tiền");
    }
    UI::I->CosShopSheet(tab);
}

// An item has one price that counts: diamonds if `kim` is above zero, otherwise Whey. At 30
// diamonds, the Whey balance is not looked at.
bool CanAfford(const CosItem& item) {
    const SaveData& save = Game::I->save;
    return item.kim > 0 ? save.kim >= item.kim : save.whey >= item.whey;
}

void ItemRow(Element* body, const CosItem& item, int tab) {
    const bool owned = Game::I->Owns(item.id);
    const bool tried = IsIn(World::I->tryOn, item.id);
    const std::string set = item.src == Src::Event ? " · bộ " + Config::EventName(item.ev) : "";
    // This is markup, so it is added after the name has been escaped; escaping the two together
    // would show the tag as text.
    const char* mark = tried ? "  <color=#ff7a1a>· đang thử</color>" : "";
    // The action copies the item and the tab, so it does not depend on the reference passed in.
    // Owned items stay listed with a disabled button.
    const Button* buy = UI::Row(body, {.icon = {item.color},
                                       .title = K::Esc(item.name) + mark,
                                       .desc = RarityAndSlot(item) + K::Esc(set),
                                       .button = owned ? "Đã có" : item.PriceText(),
                                       .enabled = !owned && CanAfford(item),
                                       .act = [=] { BuyItem(item, tab); },
                                       .highlight = tried});
    if (!owned) TryButton(*buy, {item.id}, tab);
}

void DailyItems(Element* body) {
    for (const CosItem* item : Game::I->DailyShop()) ItemRow(body, *item, UI::DailyTab);
}

void EventItems(Element* body) {
    const std::vector<const CosItem*> items = Game::EventShop();
    // Outside the festive periods the tab explains when its sets are sold and leaves out the
    // closing note.
    if (items.empty()) {
        K::T(body,
             "Hiện chưa có dịp lễ nào. Bộ Halloween bán từ 20/10 đến 10/11, bộ Tết từ 15/1 đến "
             "28/2.",
             {.size = 24, .color = K::Sub});
        return;
    }

    for (const CosItem* item : items) ItemRow(body, *item, UI::EventTab);
    K::Note(body, "Hết dịp lễ là ngừng bán.");
}

// Bundles

void BuyBundle(const Bundle& bundle) {
    if (Game::I->BuyBundle(bundle)) {
        // The trial is dropped as a whole, including pieces from elsewhere, before the character
        // is rebuilt in the new bundle.
        World::I->tryOn.clear();
        World::I->RebuildPlayer();
        UI::I->Toast("Đã mua và mặc " + bundle.name);
    } else {
        UI::I->Toast("Không đủ Kim cương");
    }
    UI::I->CosShopSheet(UI::BundleTab);
}

/// Of the list price against the worth of all its items, in percent.
int Discount(const Bundle& bundle) {
    // A list price of 300 against items worth 400 gives (1 - 0.75) * 100 = 25. The cast keeps the
    // fraction in the division, and a worth of zero, as for a bundle without items, yields 0
    // instead of dividing by it.
    const int value = Game::BundleValue(bundle);
    return value > 0 ? RoundToInt((1 - static_cast<float>(bundle.kim) / value) * 100) : 0;
}

/// Live content may give a bundle no items, or ones that the catalog lacks.
Color ColorOf(const Bundle& bundle) {
    // The emptiness test must come first, because front() on an empty list is undefined. An
    // unknown first item gives null and so the muted colour.
    const CosItem* first = bundle.items.empty() ? nullptr : Config::Cos(bundle.items.front());
    return first ? first->color : K::Muted;
}

void BundleRow(Element* body, const Bundle& bundle) {
    // The button asks this price, while the remark's percentage comes from the bundle's list
    // price, so the percentage does not move with what the player owns.
    const int price = Game::I->BundlePrice(bundle);
    const bool complete = Game::I->OwnsBundle(bundle);
    const std::string remark = complete ? "đã có đủ" : Format("rẻ hơn {}%", Discount(bundle));
    const Button* buy = UI::Row(body, {.icon = {ColorOf(bundle), "BỘ"},
                                       .title = K::Esc(bundle.name),
                                       .desc = K::Esc(bundle.desc) + " · " + remark,
                                       .button = complete ? "Đã có" : Format("{} Kim cương", price),
                                       .enabled = !complete && Game::I->save.kim >= price,
                                       .act = [=] { BuyBundle(bundle); }});
    if (!complete) TryButton(*buy, bundle.items, UI::BundleTab);
}

void Bundles(Element* body) {
    K::Note(body, "Mua cả bộ rẻ hơn mua lẻ. Đã có món nào thì giá tự trừ phần đó.");
    for (const Bundle& bundle : Config::Bundles) BundleRow(body, bundle);
}

// Whey for diamonds

void BuyWhey(WheyPack pack) {
    // A refused exchange shows no message; the tab is only drawn again.
    if (Game::I->BuyWheyPack(pack.whey, pack.kim)) UI::I->Toast(Format("+{} Whey", pack.whey));
    UI::I->CosShopSheet(UI::WheyTab);
}

void WheyPacks(Element* body) {
    for (const WheyPack pack : Config::WheyPacks) {
        UI::Row(body, {.icon = {K::Whey, "W"},
                       .title = K::Num(pack.whey) + " Whey",
                       .desc = Format("Đổi bằng {} Kim cương", pack.kim),
                       .button = Format("{} Kim cương", pack.kim),
                       .enabled = Game::I->save.kim >= pack.kim,
                       .act = [=] { BuyWhey(pack); }});
    }
}

// The sheet

void SwitchTab(int tab) {
    // Changing tabs ends the trial, whereas trying something on redraws the same tab without
    // coming through here.
    World::I->ClearTryOn();
    UI::I->CosShopSheet(tab);
}

ListRow StarterRow() {
    // The result is dereferenced at once, so the catalog has to contain a product with this id.
    const Product& starter = *Config::ProductOf("starter");
    return {.icon = {K::Accent, "MỚI"},
            .title = starter.name + " · " + starter.price,
            .desc = starter.desc,
            .button = "Xem",
            .act = UI::Do(&UI::KimStoreSheet),
            .highlight = true};
}

// Any number without a case of its own falls to the Whey packs.
void Goods(Element* body, int tab) {
    switch (tab) {
        case UI::DailyTab: return DailyItems(body);
        case UI::BundleTab: return Bundles(body);
        case UI::EventTab: return EventItems(body);
        default: return WheyPacks(body);
    }
}

void Draw(int tab) {
    const Game& game = *Game::I;
    // Set before SheetCustom, so that it is already in force when the new sheet takes the old
    // one's place.
    UI::I->keepTryOn = true;
    Element* body = UI::I->SheetCustom(
        Title, Format("Bạn có {} Whey và {} Kim cương. Bấm Thử để mặc thử trước khi mua.",
                      K::Num(game.save.whey), K::Num(game.save.kim)));
    // Relies on WheyTab having the highest number: the tabs below it sell things to wear, and Whey
    // packs have nothing to preview.
    if (tab < UI::WheyTab) UI::Preview();

    // The position of a label is the tab number passed to SwitchTab, so the order here must match
    // the tab constants in UI.
    Choices(body, {"Hôm nay", "Bộ đồ", "Dịp lễ", "Đổi Whey"}, tab, SwitchTab, {});
    if (game.StarterAvailable()) UI::Row(body, StarterRow());

    Goods(body, tab);
    K::Btn(body, "Nạp Kim cương", UI::Do(&UI::KimStoreSheet));
    UI::CloseButton(body);
}

}  // namespace

// Coming from another sheet, the shop is drawn from the top. If it is already open, the drawing is
// wrapped in KeepScroll, so buying or trying something does not lose the player's place.
void UI::CosShopSheet(int tab) {
    if (SheetTitle() != Title) return Draw(tab);

    KeepScroll([=] { Draw(tab); });
}
