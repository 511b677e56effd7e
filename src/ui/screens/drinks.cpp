/*
 * Sells the drinks in Config::Items for Whey. ShopSheet builds one row per drink from the game
 * state of that moment, and a tap on a row runs Drink, which buys and then calls ShopSheet again,
 * so that the balance, buttons and remaining times are read afresh.
 */
#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr float CheersSeconds = 2.5f;

void Drink(const ItemDef& drink) {
    // A refused purchase ends with the toast and leaves the open sheet as it was.
    if (!Game::I->Buy(drink)) return UI::I->Toast("Không đủ Whey. Tập thêm hoặc làm nhiệm vụ nha");

    World::I->player->Say(drink.name, CheersSeconds, Logged::No);
    UI::I->Toast("Đã dùng " + drink.name);
    UI::I->ShopSheet();
}

ListRow DrinkRow(const Game& game, const ItemDef& drink) {
    const bool active = game.Has(drink.id);
    // Rounded up, so a drink with 0.2 seconds left still reads 1s, not 0s.
    const std::string left =
        active ? Format("  <color=#22a35a>· còn {}s</color>", CeilToInt(game.Left(drink.id))) : "";
    return {.icon = {drink.color, drink.tag},
            .title = drink.name + left,
            .desc = drink.desc,
            .button = Format("{} Whey", drink.price),
            .enabled = game.save.whey >= drink.price,
            .act = [=] { Drink(drink); },
            .highlight = active};
}

}  // namespace

void UI::ShopSheet() {
    const Game& game = *Game::I;
    Element* body =
        SheetCustom("Quầy nước", Format("Bạn có {} Whey. Thể lực {}/{}.", K::Num(game.save.whey),
                                        FloorToInt(game.stamina), RoundToInt(game.MaxStamina())));
    for (const ItemDef& drink : Config::Items) Row(body, DrinkRow(game, drink));

    K::Note(body, "Đồ uống trong game, chỉ để chơi, không phải lời khuyên dinh dưỡng.",
            Align::MiddleCenter);
    CloseButton(body);
}
