/*
 * Sells diamond packs and the starter pack. Both sheets describe the products and leave the
 * purchase to UI::BuyProduct, along with what comes next: the store opens again, while the special
 * offer closes. StarterOfferSheet also starts the time limit of the offer the first time it is
 * shown, and a coroutine keeps the remaining time on the sheet up to date.
 */
#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Used without a test for null, so the catalogue must hold a product with this id.
const Product& Starter() {
    return *Config::ProductOf("starter");
}

std::string Flagged(const std::string& title, const std::string& flag) {
    return flag.empty() ? title : Format("{}  <color=#ff7a1a>{}</color>", title, flag);
}

/// The pack brings a shirt and a VIP's tag, so the player is dressed anew before going on.
Action BuyStarter(Action then) {
    // BuyProduct gives this action to its cancel button too, so it has to do no harm when nothing
    // was bought.
    const Action after = [then] {
        if (World::I) World::I->RebuildPlayer();
        then();
    };
    return UI::Do(&UI::BuyProduct, Starter(), after);
}

ListRow StarterRow() {
    return {.icon = {K::Accent, "MỚI"},
            .title = Flagged(Starter().name, Game::I->StarterLeftText()),
            .desc = Starter().desc,
            .button = Starter().price,
            .act = BuyStarter(UI::Do(&UI::KimStoreSheet)),
            .highlight = true};
}

ListRow DiamondRow(const Product& pack) {
    ListRow row{.icon = {K::Diamond, "KC"},
                .title = pack.name,
                .desc = pack.desc,
                .button = pack.price,
                .act = UI::Do(&UI::BuyProduct, pack, UI::Do(&UI::KimStoreSheet))};
    // Overrides what was set above, but keeps the price and the action. A pack of 100 with a
    // multiplier of 2 is described as 200. The "x2" in the icon and the title is written out, so
    // it has to be changed together with FirstBuyMultiplier.
    if (Game::I->FirstBuyBonus(pack)) {
        row.icon = {K::Accent, "x2"};
        row.title = Flagged(pack.name, "LẦN ĐẦU x2");
        row.desc = Format("Lần đầu nhận {} Kim cương", pack.kim * Config::FirstBuyMultiplier);
    }
    return row;
}

// Ends by itself once the label is gone with its sheet. The Ref is taken by value, so the
// coroutine holds its own between waits, and the unscaled wait keeps it ticking when game time is
// slowed or stopped.
Routine Countdown(Ref<Label> text) {
    while (text) {
        // The word for "left" is cut out, because the sentence already begins with "ends in".
        text->SetText("Kết thúc sau " + Replace(Game::I->StarterLeftText(), "còn ", ""));
        co_await WaitUnscaled{1};
    }
}

}  // namespace

void UI::KimStoreSheet() {
    Element* body = SheetCustom("Nạp Kim cương",
                                Format("Bạn có {} Kim cương. Dùng để mua đồ trang trí và đổi Whey.",
                                       K::Num(Game::I->save.kim)));
    if (Game::I->StarterAvailable()) Row(body, StarterRow());
    for (const Product& product : Config::Products) {
        // Chosen by what a product brings and not by its id, so a new diamond pack in Config
        // appears here without further change.
        if (product.kim > 0) Row(body, DiamondRow(product));
    }

    std::string note = "Kim cương chỉ dùng trong game, không đổi lại thành tiền.";
    if (!Config::RealPaymentsEnabled) note += Format(" {}", Payment::Simulated);
    K::Note(body, note);
    CloseButton(body);
}

void UI::StarterOfferSheet() {
    Game& game = *Game::I;
    // Gives way to an open sheet before the offer is started, so that its time does not begin to
    // run unseen.
    if (!game.StarterAvailable() || SheetOpen()) return;
    // Comes before the drawing, since the countdown reads the remaining time as it starts. Opening
    // the sheet again must not renew the deadline, hence the test.
    if (!game.save.starterOfferShown) game.StartStarterOffer();

    Element* body =
        SheetCustom("Ưu đãi tân binh · chỉ 24 giờ",
                    "Chúc mừng lần tiến hóa đầu tiên! Quà dành riêng cho bạn, chỉ mua được 1 lần.");
    Image* offer = K::Img(body, K::Warm, "Offer");
    K::V(offer, {.margins = Pad(26, 22), .spacing = 10, .expand = true});
    K::T(offer, "<b>120 Kim cương</b>  ·  <b>Áo khoác Tân binh</b>  ·  <b>3 ngày VIP</b>", {});
    K::T(offer,
         Format("Trị giá hơn 60.000đ, chỉ còn <b><color=#ff7a1a>{}</color></b>", Starter().price),
         {.size = 30});
    Start(Countdown(K::T(offer, "", {.size = 26, .color = K::Bad, .bold = true})));

    K::Btn(body, "Mua ngay " + Starter().price, BuyStarter(CloseAnd()),
           {.size = 32, .height = 100});
    K::Btn(body, "Để sau (vẫn mua được trong 24 giờ ở Menu)", CloseAnd(),
           {.skin = K::Secondary, .size = 24, .height = 80});
}
