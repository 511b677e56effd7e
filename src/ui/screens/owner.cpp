// Running a gym that the player owns: its price, upgrades, house rules and name.

#include "platform/core/text.h"
#include "progress/compliance.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Price levels are indices into Config::PriceMul, so the top one is one less than its size.
constexpr int TopPriceLevel = Count(Config::PriceMul) - 1;
constexpr int NameLimit = 24;
constexpr K::Skin RuleOn{"#e7f6ec"_rgb, K::Ink};

// One kind of upgrade with the texts of its row. The table below drives the rows, so a new kind
// needs an entry there.
struct UpgradeTrack {
    UpgradeKind kind;
    const char* name;
    const char* desc;
};

constexpr UpgradeTrack Upgrades[] = {
    {UpgradeKind::Machines, "Máy móc",
     "Mỗi mức thêm một máy mới trong phòng và hút thêm hội viên."},
    {UpgradeKind::Decor, "Trang trí",
     "Phòng đẹp hơn, hút thêm hội viên. Tốn thêm chi phí duy trì."},
    {UpgradeKind::Trainers, "Thuê thêm PT", "Hội viên yên tâm hơn. Tốn lương mỗi giờ."},
};

// Pairs a flag of Holding with its label. The pointer to member lets Toggle and Setter serve all
// the rules without a case for each.
struct HouseRule {
    bool Holding::*flag;
    const char* label;
};

constexpr HouseRule HouseRules[] = {
    {&Holding::allowRps, "Cho phép oẳn tù tì"},
    {&Holding::allowArm, "Cho phép vật tay"},
    {&Holding::allowPay, "Cho phép trả Whey để mua lượt"},
    {&Holding::strictPT, "PT nghiêm khắc: đi tuần nhiều hơn, hội viên thích hơn"},
};

// Builds the whole sheet again after a change, keeping the scroll position so that the player does
// not lose their place.
void Redraw(const VenueDef& d) {
    UI::I->KeepScroll([&] { UI::I->OwnerSheet(d); });
}

/// An action that writes one of the owner's settings.
template <class T>
Action Setter(const VenueDef& d, T Holding::*setting, T value) {
    // Keeps a reference to the venue, which must therefore outlive the sheet, as the entries of
    // Config::Venues do. The holding is looked up at the tap instead of being kept. The redraw
    // comes last, so it shows the new value.
    return [&d, setting, value] {
        Game::I->HoldOrNew(d.id).*setting = value;
        Game::I->Dirty();
        Redraw(d);
    };
}

void PriceLine(Element* body, const VenueDef& d, const Holding& holding) {
    // A saved level outside the tables is brought back to the nearest end, so both lookups below
    // stay in range.
    const int level = std::clamp(holding.priceLv, 0, TopPriceLevel);
    Element* line = K::Line(body, "Price", 12);
    K::T(line,
         Format("Giá vé: {} (x{})", Config::PriceNames[level], Decimal(Config::PriceMul[level], 2)),
         {.size = 26, .bold = true, .flex = 1});

    // Each button writes a fixed target level and is disabled if that lies outside the table. At
    // level 0 the lower step would lead to -1, so only the upper one works.
    const auto addStep = [&](const char* label, int to) {
        K::Btn(line, label, Setter(d, &Holding::priceLv, to),
               {.skin = K::Secondary,
                .size = 24,
                .height = 70,
                .minWidth = 130,
                .enabled = 0 <= to && to <= TopPriceLevel});
    };
    addStep("Giảm", level - 1);
    addStep("Tăng", level + 1);
}

void BuyUpgrade(const VenueDef& d, UpgradeTrack track) {
    // A refused upgrade gives no toast, but the sheet is redrawn either way, so its costs and
    // buttons match the current state.
    if (Game::I->Upgrade(d, track.kind)) {
        // Machines stand in the room, so the world is told of them at once; the other kinds make
        // no such call.
        if (track.kind == UpgradeKind::Machines) World::I->ApplyUpgrades();
        UI::I->Toast("Đã nâng cấp " + ToLower(track.name));
    }
    Redraw(d);
}

void UpgradeRow(Element* body, const VenueDef& d, UpgradeTrack track) {
    const int level = Game::I->UpgradeLevel(d, track.kind);
    const int top = Game::MaxLevel(track.kind);
    // The price of the next level: at level 2 it is that of level 3. At the top it is not shown,
    // and the button is off whatever the balance.
    const int cost = Game::UpgradeCost(d, track.kind, level + 1);
    UI::Row(body, {.icon = {K::Ink, Format("{}/{}", level, top)},
                   .title = track.name,
                   .desc = track.desc,
                   .button = level < top ? "Nâng · " + K::Num(cost) : "Tối đa",
                   .enabled = level < top && Game::I->save.whey >= cost,
                   .act = [&d, track] { BuyUpgrade(d, track); }});
}

// The button writes the opposite of what was drawn instead of flipping the flag at the tap, so two
// quick taps set the same value.
void Toggle(Element* body, const VenueDef& d, const Holding& holding, HouseRule rule) {
    const bool on = holding.*rule.flag;
    Button* toggle =
        K::Btn(body, Format("{} {}", on ? "[x]" : "[  ]", rule.label), Setter(d, rule.flag, !on),
               {.skin = on ? RuleOn : K::Secondary, .size = 24, .height = 70});
    // The label has to fill the button's width for the left alignment to show.
    K::LE(K::LabelOf(toggle), {.flexW = 1})->align = Align::MiddleLeft;
}

void NameLine(Element* body, const VenueDef& d, const Holding& holding) {
    Element* line = K::Line(body, "Name", 10);
    const Ref<InputField> input = UI::MakeInput(line, d.name, {.limit = NameLimit, .height = 76});
    // With no custom name the field stays empty and the venue's own name shows as the hint.
    input->SetText(holding.customName);

    const Action rename = [&d, input] {
        // Builds the setter and runs it at once, since the name is known only at the tap. The text
        // is trimmed, then filtered, and read before the setter redraws the sheet.
        Setter(d, &Holding::customName, Compliance::Filter(Trim(input->Text())))();
        UI::I->Toast("Đã đổi tên phòng");
    };
    K::Btn(line, "Lưu", rename, {.size = 24, .height = 76, .minWidth = 140});
}

std::string Accounts(const Game& game, const VenueDef& d) {
    return Format(
        "Hội viên ~{} · thu {} · chi {} · lời {} Whey mỗi giờ game. Phần của bạn ({}%): {}.",
        RoundToInt(game.Members(d)), K::Num(game.RevenueH(d)), K::Num(game.CostH(d)),
        K::Num(game.ProfitH(d)), game.Pct(d.id), Decimal(game.DividendH(d), 1));
}

}  // namespace

// Lets the owner of several gyms choose which to manage. With exactly one it goes straight to that
// gym, and with none only the way back is offered.
void UI::OwnerPick() {
    std::vector<Opt> options;
    for (const VenueDef& d : Config::Venues) {
        if (!Game::I->IsOwner(d.id)) continue;

        // Passes the venue on by reference, not as a copy, because the actions of OwnerSheet keep
        // referring to it.
        options.push_back({.label = Game::I->VenueName(d),
                           .desc = d.name,
                           .act = Do(&UI::OwnerSheet, std::cref(d))});
    }
    // Counted before the way back is added, which would make a single gym two options.
    if (options.size() == 1) return options.front().act();

    options.push_back({.label = "Quay lại", .act = Do(&UI::CareerSheet), .wide = true});
    Sheet("Chọn phòng để quản lý", "", options);
}

void UI::OwnerSheet(const VenueDef& d) {
    const Game& game = *Game::I;
    // Has to come before Hold, whose result is dereferenced without a check. Someone who no longer
    // owns the gym lands on the career sheet.
    if (!game.IsOwner(d.id)) return CareerSheet();

    const Holding& holding = *game.Hold(d.id);
    Element* body = SheetCustom("Quản lý · " + game.VenueName(d), Accounts(game, d));
    PriceLine(body, d, holding);
    K::Note(body, "Giá cao thì mỗi người trả nhiều hơn nhưng ít người đến hơn.");
    for (const UpgradeTrack& track : Upgrades) UpgradeRow(body, d, track);

    Heading(body, "Luật tranh máy");
    for (const HouseRule& rule : HouseRules) Toggle(body, d, holding, rule);

    Heading(body, "Tên phòng");
    NameLine(body, d, holding);
    K::Note(body, "Số người tập trong phòng thay đổi khi bạn chuyển phòng lần sau.");
    BackButton(body, Do(&UI::CareerSheet));
}
