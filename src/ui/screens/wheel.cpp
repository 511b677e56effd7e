/*
 * Runs the prize wheel: the reel, the spin button, the published odds and the list of wheel items.
 * A press has the game draw and book the prize at once, and the animation that follows merely
 * leads up to showing it. That routine is kept in UI::mini, so clearing the sheet stops it before
 * its labels are destroyed. When it ends, the sheet is redrawn with the result, which adds a
 * remark on where the prize went and, for an owned item, a button to wear it.
 */
#include "platform/core/text.h"
#include "ui/screens/screen_parts.h"
#include "world/fx.h"
#include "world/world.h"

namespace {

// Tiers count from 0, so these are the third and the fifth. They index the rarity names and decide
// how loudly a prize is celebrated.
constexpr int EpicTier = 2;
constexpr int UltraTier = 4;

// The reel slows down: each name shows longer than the last, in seconds.
constexpr float FirstFlash = 0.05f;
// The wait grows by this factor until it would reach SlowestFlash. From 0.05 s that makes 17
// names, the last shown for about 0.35 s, and some 2.7 s in all.
constexpr float SlowDown = 1.13f;
constexpr float SlowestFlash = 0.38f;
constexpr float RevealSeconds = 1.1f;

/// What tiers 0 to 3 hold.
constexpr const char* TierPrizes[] = {
    "20 Whey, 50 Whey hoặc 3 Kim cương",
    "Đồ Hiếm: giày, găng dạ quang, băng đô vàng hoặc đồ Hiếm trong cửa hàng",
    "Đồ Sử thi: áo tank Hỏa long, hoodie Ánh trăng, kính vàng",
    "Đồ Huyền thoại: áo khoác Thần tạ, Rồng vàng, hiệu ứng Tia sét",
};

Color RarityColor(int tier) {
    return Config::Hex(ClampedAt(Config::RarityHex, tier));
}

std::vector<const CosItem*> WheelItems() {
    return Config::Cosmetics.Where([](const CosItem& item) { return item.src == Src::Wheel; });
}

// The reel

struct Reel {
    // References to the labels, so a copy of the Reel still writes to the same two texts. That is
    // why the button and the routine can each hold one by value.
    Ref<Label> label, sub;

    void Show(std::string_view prize, int tier) const {
        label->SetText(K::Esc(prize));
        label->color = RarityColor(tier);
    }

    void Reveal(const Game::SpinResult& result, const std::string& remark = {}) const {
        Show(result.reward.Text(), result.tier);
        sub->SetText(Config::RarityNames[result.tier] + remark);
    }
};

Reel BuildReel(Element* body) {
    Image* panel = K::LE(K::Img(body, K::Ink, "Wheel"), {.minH = 230});
    K::V(panel,
         {.margins = Pad(20, 26), .spacing = 8, .align = Align::MiddleCenter, .expand = true});
    return {K::T(panel, "?",
                 {.size = 46, .color = K::White, .align = Align::MiddleCenter, .bold = true}),
            K::T(panel, "Bấm quay để thử vận may",
                 {.size = 24, .color = K::Muted, .align = Align::MiddleCenter})};
}

// Names that flash by while the reel turns. They have no bearing on the draw, which the game has
// already made.
Config::Texts ReelNames() {
    Config::Texts names;
    for (const CosItem* item : WheelItems()) names.push_back(item->name);
    names.insert(names.end(), {"20 Whey", "50 Whey", "3 Kim cương"});
    return names;
}

std::string WhereItWent(const Game::SpinResult& result) {
    // Tested first, since a duplicate was turned into Kim cương and must not be said to lie in the
    // wardrobe. A prize without an item gets no remark.
    if (result.dup) return " · trùng đồ nên đổi thành Kim cương";
    return result.reward.item.empty() ? "" : " · đã cất vào Tủ đồ";
}

// Spinning

void Celebrate(const Game::SpinResult& result) {
    const Agent& player = *World::I->player;
    if (result.tier == UltraTier) {
        Fx::Ultra(player.Above(1.5f));
        UI::I->Toast("CỰC HIẾM! Cả server sẽ thấy hào quang của bạn");
    }
    // Not an alternative to the block above: tier 4 passes both tests and gets both effects, while
    // tiers 2 and 3 get this one alone.
    if (result.tier >= EpicTier) {
        Fx::LevelUp(player.Above(2));
        UI::I->Notice(Format("{} vừa quay được {} ({})!", Game::I->save.name, result.reward.Text(),
                             Config::RarityNames[result.tier]));
    }
}

/// Only for show: the prize is already the player's.
Routine SpinAnim(Reel reel, Game::SpinResult result) {
    const Config::Texts names = ReelNames();
    reel.sub->SetText("Đang quay...");
    for (float delay = FirstFlash; delay < SlowestFlash; delay *= SlowDown) {
        const std::string name = Random::Pick(names);
        reel.Show(name, Random::Int(0, UltraTier + 1));
        co_await Wait{delay};
    }

    reel.Reveal(result);
    Celebrate(result);
    co_await Wait{RevealSeconds};

    // Let go of before the redraw. WheelSheet clears the body, which stops whatever mini holds,
    // and that would be this very routine.
    UI::I->mini = {};
    UI::I->WheelSheet(result);
}

void Spin(const Reel& reel) {
    const std::optional<Game::SpinResult> result = Game::I->Spin();
    // An empty result means that no spin was left, so nothing was drawn and no animation starts.
    if (!result) return UI::I->Toast("Hết lượt quay");

    UI::I->mini = UI::I->Start(SpinAnim(reel, *result));
}

void SpinButton(Element* body, const Reel& reel) {
    const Game& game = *Game::I;
    const bool isFree = game.FreeSpinReady();
    K::T(
        body,
        Format("Bạn có {} vé{}", game.save.spinTickets, isFree ? " + 1 lượt miễn phí hôm nay" : ""),
        {.size = 26, .align = Align::MiddleCenter, .bold = true});

    const bool any = game.SpinsAvailable() > 0;
    // The free spin is named first: with a free spin and two tickets the button offers the free
    // one, and the tickets are mentioned only in the line above.
    const char* text = isFree ? "Quay miễn phí" : (any ? "Quay · 1 vé" : "Hết lượt, mai quay tiếp");
    const Ref<Button> button =
        K::Btn(body, text, {},
               {.skin = any ? K::Primary : K::Spent, .size = 34, .height = 110, .enabled = any});
    // Set after the button exists, because the handler needs the button itself.
    button->onClick = [=] {
        // Blocks a second press, which would draw another prize while the reel still turns. The
        // redrawn sheet brings a fresh button.
        button->interactable = false;
        Spin(reel);
    };
}

void WearButton(Element* body, const Reward& prize) {
    const auto wear = [=] {
        Game::I->Equip(prize.item);
        World::I->RebuildPlayer();
        UI::I->Toast("Đã mặc");
        // Redrawn without a last result, so the reel returns to its question mark and this button
        // disappears.
        UI::I->WheelSheet(std::nullopt);
    };
    K::Btn(body, "Mặc ngay " + K::Esc(prize.Text()), wear,
           {.skin = K::Dark, .size = 26, .height = 80});
}

// What there is to win

void OddsRow(Element* body, int tier, const std::string& odds, const std::string& prizes) {
    UI::Row(
        body,
        {.icon = {RarityColor(tier), odds}, .title = Config::RarityNames[tier], .desc = prizes});
}

void Odds(Element* body) {
    UI::Heading(body, "Tỉ lệ công khai");
    // Tiers 0 to 3 take their odds from the config and their prizes from TierPrizes, which needs
    // an entry for each of them. The top tier is written out below, because its text includes the
    // spins left until it is certain.
    for (int tier = 0; tier < UltraTier; ++tier) {
        OddsRow(body, tier, Format("{}%", Config::SpinOdds[tier]), TierPrizes[tier]);
    }
    OddsRow(body, UltraTier, "0,5%",
            Format("Áo #bodybyTavo hoặc Vương miện Kim cương. Mặc vào có hào quang lửa vàng. Chắc "
                   "chắn ra trong tối đa {} lượt nữa.",
                   Game::I->UltraPityLeft()));
    K::Note(body, "Trùng đồ đã có thì đổi thành Kim cương: Hiếm 5, Sử thi 15, Huyền thoại 40.");
}

void Exclusives(Element* body) {
    UI::Heading(body, "Đồ chỉ có ở vòng quay");
    for (const CosItem* item : WheelItems()) {
        // The disabled button serves as a label that tells whether the item is owned.
        UI::Row(body, {.icon = {item->color},
                       .title = K::Esc(item->name),
                       .desc = RarityAndSlot(*item),
                       .button = Game::I->Owns(item->id) ? "Đã có" : "Chưa có",
                       .enabled = false});
    }
}

}  // namespace

void UI::WheelSheet(const std::optional<Game::SpinResult>& last) {
    const Game& game = *Game::I;
    Element* body = SheetCustom("Vòng quay may mắn",
                                "Quay bằng Vé quay: mỗi ngày 1 lượt miễn phí, thêm vé từ điểm "
                                "danh, chuỗi ngày tập và giải đấu tuần. Vé quay không bán bằng "
                                "tiền thật.");
    const Reel reel = BuildReel(body);
    if (last) reel.Reveal(*last, WhereItWent(*last));

    SpinButton(body, reel);
    if (last && game.Owns(last->reward.item)) WearButton(body, last->reward);

    K::T(body,
         Format("Chắc chắn ra Sử thi trở lên trong tối đa {} lượt nữa. Đã quay {} lượt.",
                game.PityLeft(), game.save.spinCount),
         {.size = 22, .color = K::Sub, .align = Align::MiddleCenter});
    Odds(body);
    Exclusives(body);
    CloseButton(body);
}
