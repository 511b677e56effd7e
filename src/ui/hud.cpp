// The top of the screen: the gym's figures on the left, the wallet on the right.

#include "platform/core/clock.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// As a share of the maximum. Exactly a quarter still shows as good.
constexpr float LowStamina = 0.25f;
/// A longer line, such as the one about the next class, wraps.
constexpr float StatsWidth = 500;

// side is the horizontal anchor as well as the blend for the margin: 0 gives an offset of 24 and 1
// gives -24, so either corner is inset towards the middle of the screen. It fits its size to its
// content on both axes.
Element* Corner(Element* safe, std::string name, Align align) {
    const float side = SpareBefore(align).x;
    Element* corner = K::V(K::R(safe, std::move(name)), {.spacing = 10, .align = align});
    corner->Place({side, 1}, {side, 1}, {Lerp(24, -24, side), -24});
    corner->Fit(Axes::Both);
    return corner;
}

// Plain decoration with fixed texts, so no part of it is kept for a later refresh.
void BuildBrand(Element* parent) {
    Image* brand = K::Img(parent, K::Paper, "Brand");
    K::H(brand, {.margins = {10, 28, 8, 8}, .spacing = 12, .align = Align::MiddleLeft});
    K::Caption(K::LE(K::Img(brand, K::Accent, "Logo"), K::Square(54)), "IV", 22);
    K::T(brand, Config::GameName, {.size = 34, .bold = true, .wrap = false});
    K::T(K::Plate(brand, K::Accent, "Age", Pad(10, 2)), Config::AgeRating,
         {.size = 22, .color = K::White, .bold = true, .wrap = false});
}

/// Fills it with a currency's letter and its value, whose text it returns.
Label* Pill(Image* pill, std::string_view letter, Color color) {
    K::H(pill, {.margins = {8, 24, 6, 6}, .spacing = 10, .align = Align::MiddleLeft});
    K::Caption(K::LE(K::Img(pill, color, "Ic"), K::Square(44)), letter, 22);
    return K::T(pill, "0", {.size = 30, .bold = true, .wrap = false});
}

// The line is rich text, so the venue's name is escaped before it goes between the tags.
std::string VenueLine(const Venue& venue) {
    const bool own = Game::I->IsOwner(venue.id);
    return Format("<b>{}</b>{}", K::Esc(World::VenueName(venue)),
                  own ? " <color=#ffd166>· của bạn</color>" : "");
}

std::string ClockLine(const Game& game) {
    return Format("<b>{}</b>  {}", game.ClockText(),
                  game.Peak() ? "<color=#ff9a4d><b>Giờ cao điểm</b></color>"
                              : "<color=#9aa6ba>Giờ thấp điểm</color>");
}

std::string ClassLine(const Studio* next) {
    if (!next) return "Phòng này không có lớp nhóm";
    if (next->Running()) return Format("Đang có lớp {} · {}", next->Title(), next->Room());
    return Format("Lớp tiếp: {} {} · còn {} phút", next->Title(), next->StartText(),
                  CeilToInt(next->MinutesUntil()));
}

// Minors see what remains of their allowance, while others see what they have played. The saved
// time is in seconds and is rounded down: 150 seconds reads as 2 minutes.
std::string PlayTimeLine(const Game& game) {
    if (game.IsMinor()) return Format("Còn {} phút chơi hôm nay", game.MinorMinutesLeft());
    return Format("Đã chơi {} phút hôm nay", FloorToInt(game.save.playSec / 60));
}

}  // namespace

// Creates the labels empty and keeps them in hud; RefreshStats fills them in. It must therefore
// run before the first refresh. The order of the calls to line is the order on screen.
void UI::BuildHUD() {
    Element* corner = Corner(safe, "HUD", Align::UpperLeft);
    BuildBrand(corner);

    Image* stats = K::LE(K::Img(corner, K::PanelC, "Stats"), {.prefW = StatsWidth});
    K::V(stats, {.margins = Pad(22, 14), .spacing = 4, .expand = true});
    hud.stats = stats;
    const auto line = [&](int size, Color color) {
        return K::T(stats, "", {.size = size, .color = color});
    };
    hud.venueT = line(28, K::White);
    hud.onlineT = line(26, K::White);
    hud.clockT = line(26, K::White);
    hud.totalT = line(26, K::White);
    hud.todayT = line(26, K::White);
    hud.nextT = line(24, "#ffc58f"_rgb);
    hud.playT = line(22, K::Muted);
}

// Builds the right-hand corner and keeps the parts that RefreshWallet, RefreshStamina and
// RefreshBuffs change later, so it has to run before any of them.
void UI::BuildWallet() {
    Element* wallet = Corner(safe, "Wallet", Align::UpperRight);
    hud.wallet = wallet;
    hud.wheyT = Pill(K::Img(wallet, K::Paper, "Pill"), "W", K::Whey);
    hud.coT = Pill(K::Img(wallet, K::Paper, "Pill"), "C", K::Accent);
    // A button in place of a plain image, because this pill opens a sheet. Pill lays it out like
    // the other two.
    Button* diamonds = wallet->AddChild<Button>("Pill", K::Paper, K::Round());
    diamonds->onClick = Do(&UI::KimStoreSheet);
    hud.kimT = Pill(diamonds, "K", K::Diamond);

    // Btn returns the button, but RefreshWallet needs the text on it, hence the lookup.
    hud.levelT = K::LabelOf(K::Btn(wallet, "", Do(&UI::LevelSheet),
                                   {.skin = {K::PanelC, K::White}, .size = 24, .height = 56}));
    // The bar goes in a stack of its own, which carries the preferred width. What is kept is the
    // bar's fill, since that is what Bar returns.
    hud.levelFill = K::Bar(K::LE(K::Stack(wallet, "LevelBar", 0), {.prefW = 260}),
                           {.track = K::White.WithAlpha(0.7f)});

    constexpr K::TextOptions Small{.size = 22, .color = K::White, .wrap = false};
    Image* stamina = K::Img(wallet, K::PanelC, "Stamina");
    K::H(stamina, {.margins = Pad(18, 8), .spacing = 10, .align = Align::MiddleLeft});
    K::T(stamina, "Thể lực", Small);
    hud.stamFill = K::Bar(K::LE(K::Stack(stamina, "SB", 0), K::Wide(130)),
                          {.track = K::White.WithAlpha(0.2f), .fill = K::Good});
    // This starting text also sets the label's minimum width, as it is measured just below.
    // Changing it changes the room kept for the number.
    hud.stamT = K::T(stamina, "100", Small);
    // The panel keeps its width while the number runs down.
    hud.stamT->Resize({.minW = hud.stamT->PreferredWidth()});
    hud.stamT->align = Align::MiddleRight;

    hud.buffsBox = K::V(K::R(wallet, "Buffs"), {.spacing = 6, .align = Align::UpperRight});
}

// Updates the bar here and the one in the workout panel together, so the two agree in length and
// colour.
void UI::RefreshStamina() {
    const float fraction = Game::I->stamina / Game::I->MaxStamina();
    for (Image* fill : {hud.stamFill, workout.stamFill}) {
        K::SetFill(fill, fraction);
        fill->color = fraction < LowStamina ? K::Bad : K::Good;
    }
    // Rounded down, so the number does not promise a point that is not fully there: 9.8 shows as
    // 9.
    hud.stamT->SetText(std::to_string(FloorToInt(Game::I->stamina)));
}

void UI::RefreshStats() {
    const Game& game = *Game::I;
    const World& world = *World::I;
    // Without a venue the line keeps its previous text, while the other lines are still refreshed.
    if (world.venue) hud.venueT->SetText(VenueLine(*world.venue));
    // The bots are counted without the player, hence the one added.
    hud.onlineT->SetText(
        Format("<color=#35d07a>●</color> <b>{}</b> <color=#9aa6ba>đang tập · {}</color>",
               Count(world.bots) + 1, game.RoleTitle()));
    hud.clockT->SetText(ClockLine(game));
    // The total is held in kilograms and shown in tonnes; the player's own figure below stays in
    // kilograms.
    hud.totalT->SetText(Format("<color=#9aa6ba>Cả phòng đã nâng</color> <b>{} tấn</b>",
                               K::Num(game.totalKg / 1000)));
    hud.todayT->SetText(
        Format("<color=#9aa6ba>Bạn hôm nay</color> <b>{} kg</b>", K::Num(game.save.kg)));
    hud.nextT->SetText(ClassLine(world.NextClass()));
    hud.playT->SetText(PlayTimeLine(game));
}

// Copies the saved balances and level into the labels. Nothing here watches for changes, so it has
// to be called again after one.
void UI::RefreshWallet() {
    const Game& game = *Game::I;
    hud.wheyT->SetText(K::Num(game.save.whey));
    hud.coT->SetText(K::Num(game.save.co));
    hud.kimT->SetText(K::Num(game.save.kim));
    hud.levelT->SetText(game.LevelText());
    K::SetFill(hud.levelFill, game.LevelProgress());
}

// Rebuilds the chips from scratch on each call, which updates the seconds and drops expired buffs
// without tracking which chip belongs to which buff.
void UI::RefreshBuffs() {
    hud.buffsBox->object->DestroyChildren();
    for (const auto& [id, until] : Game::I->buffs) {
        // The map holds end times on the same clock as Time::Now, not durations.
        const float left = until - Time::Now();
        const bool tired = id == "tired";
        // Entries that have run out may still be in the map, so they are skipped here. Tiredness
        // is also hidden for as long as the player has "pre".
        if (left <= 0 || (tired && Game::I->Has("pre"))) continue;

        Image* chip = K::Img(hud.buffsBox, tired ? "#ffe1e2"_rgb : K::Paper, "Buff");
        K::H(chip, {.margins = Pad(16, 4), .align = Align::MiddleLeft});
        // Rounded up, so a chip still on show reads at least 1 second.
        K::T(chip, Format("{} · {}s", Config::BuffLabel(id), CeilToInt(left)),
             {.size = 22,
              .color = tired ? K::Bad : K::Ink,
              .align = Align::MiddleCenter,
              .bold = true,
              .wrap = false});
    }
}
