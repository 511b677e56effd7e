/*
 * Makes the picture card that players share. FillShare gathers the day's figures into finished
 * texts, and Build lays those texts over the parent without reading the player's progress itself.
 * The lower 48% of the height is a dark panel with the figures, a paler strip fades it out up to
 * 54%, and the space above is left to the posing player, the logo and the date. Texts are escaped
 * while they are gathered, so the layout puts them in as they come. Boast and ShortLink supply the
 * words that travel with the picture and the short form of the link.
 */
#include "ui/share_card.h"

#include "catalog/live_content.h"
#include "platform/core/text.h"
#include "platform/scene/resources.h"
#include "ui/ui.h"
#include "world/room.h"
#include "world/world.h"

namespace {

constexpr Color Gold = Color::From({255, 210, 122});
constexpr Color Cream = Color::From({246, 231, 207});
constexpr Color Brown = Color::From({24, 15, 10, 235});

/// As shares of the screen's height. The player poses above them.
constexpr float PanelTop = 0.48f;
constexpr float FadeTop = 0.54f;
constexpr float FrameInset = 36;
constexpr float FrameThickness = 4;
constexpr float LogoWidth = 460;
/// Of the texts, however wide the screen is.
constexpr float BodyWidth = 940;
constexpr float TextMargin = 20;

/// Sunday first.
constexpr std::array Weekdays = {"Chủ nhật", "Thứ Hai", "Thứ Ba", "Thứ Tư",
                                 "Thứ Năm",  "Thứ Sáu", "Thứ Bảy"};

constexpr std::array Quotes = {
    "Không ai sinh ra đã có 6 múi. Tập đều là sẽ có.",
    "Mồ hôi hôm nay là cơ bắp ngày mai.",
    "Kỷ luật đi xa hơn cảm hứng.",
    "Chậm cũng được, miễn đừng dừng.",
    "Tập vì mình, không vì ai khác.",
    "Hôm nay mỏi, ngày mai mạnh.",
    "Cơ thể làm được, chỉ cần cái đầu tin.",
};

const std::string& ShareLink() {
    return LiveContent::Current.shareLink;
}

const std::string& FormName() {
    return Game::FormNameOfPlayer(Config::FormOf(Game::I->Level()));
}

/// Today counts, even before its reps are done.
int StreakDays() {
    return std::max(Game::I->StreakNow(), 1);
}

const char* QuoteOf(DateTime day) {
    const DateTime newYear = *DateTime::FromDate(day.Year(), 1, 1);
    // Counts from 1 on New Year's Day, with the time of day rounded off, so the quote holds for a
    // whole day. 1 February is day 32, and 32 % 7 gives index 4, the fifth quote.
    const int dayOfYear = FloorToInt(day.DaysSince(newYear)) + 1;
    return Quotes[dayOfYear % Count(Quotes)];
}

std::string Whereabouts() {
    std::string place = "Tại " + World::VenueName(*World::I->venue);
    const Room& room = TheRoom();
    // The number is added only inside a room that has one.
    if (room.InRoom() && room.RoomNo()) place += Format(" · Phòng {}", *room.RoomNo());
    if (!Game::I->save.title.empty()) place += " · " + Game::I->save.title;
    // Escaped once, after joining, so that neither the venue's name nor the player's title can
    // bring markup onto the card.
    return K::Esc(place);
}

/// Only to be looked at: a tap during the picture goes through to what lies below.
Image* LetThrough(Image* image) {
    image->pointerTarget = false;
    return image;
}

Label* Txt(Element* parent, std::string_view text, const K::TextOptions& options) {
    Label* label = K::T(parent, text, options);
    label->shadow = Echo{{0, 0, 0, 0.6f}, {2, -3}};
    return label;
}

/// On one line: a text that is too long for the card is set smaller.
Label* Center(Element* parent, std::string_view text, K::TextOptions options) {
    options.align = Align::MiddleCenter;
    Label* label = Txt(parent, text, options);
    // The room for text is 940 - 2 * 20 = 900. A text of size 40 that measures 1200 wide gives
    // 0.75 and is set again at size 30. An empty text of width 0 gives infinity and stays as it
    // is.
    const float fitting = (BodyWidth - 2 * TextMargin) / label->PreferredWidth();
    if (fitting >= 1) return label;

    // The label that was measured is replaced by a smaller one, so callers must go on with the
    // returned label.
    label->object->Destroy();
    options.size = std::max(FloorToInt(options.size * fitting), 1);
    return Txt(parent, text, options);
}

void FrameBar(Element* card, Vec2 from, Vec2 to, Vec2 offsetMin, Vec2 offsetMax) {
    // from and to are anchors as shares of the card, and the offsets are added to them, so the
    // bars follow the card's size.
    LetThrough(K::Block(card, Gold.WithAlpha(0.75f), "Vien"))->Span(from, to, offsetMin, offsetMax);
}

void BuildFrame(Element* card) {
    // Distances of a bar's outer and inner edge from the card's edge, 36 and 40. They are negated
    // at the top and the right, where offsets point inwards below zero.
    constexpr float Out = FrameInset;
    constexpr float In = FrameInset + FrameThickness;
    FrameBar(card, {0, 0}, {1, 0}, {Out, Out}, {-Out, In});
    FrameBar(card, {0, 1}, {1, 1}, {Out, -In}, {-Out, -Out});
    FrameBar(card, {0, 0}, {0, 1}, {Out, Out}, {In, -Out});
    FrameBar(card, {1, 0}, {1, 1}, {-In, Out}, {-Out, -Out});
}

void BuildHeader(Element* card, const ShareCard::Texts& share) {
    if (const TexturePtr logo = Resources::LoadTexture("Branding/logo")) {
        // The height follows from the texture's proportions: 920 by 460 pixels becomes 460 by 230.
        // Starting with LogoWidth keeps the division in floats. Without a logo file the card
        // simply has none.
        const Vec2 size{LogoWidth, LogoWidth * logo->height / logo->width};
        LetThrough(card->AddChild<Image>("Logo", K::White, Sprite{logo}))
            ->Place({0.5f, 1}, {0.5f, 1}, {0, -64}, size);
    }
    Image* plate = K::Plate(card, Brown.WithAlpha(1), "Date", Pad(24, 4));
    plate->Place({0.5f, 1}, {0.5f, 1}, {0, -280}, {0, 50});
    // The width of 0 given above is only a start: the plate takes its width from the date.
    plate->Fit(Axes::Width);
    Center(plate, share.date, {.size = 30, .color = Cream});
}

void StatTile(Element* row, std::string_view value, std::string_view label,
              const std::string& icon = {}) {
    Image* tile = LetThrough(K::Img(row, Lerp(Brown.WithAlpha(1), K::White, 0.07f), "Stat"));
    K::H(tile, {.margins = Pad(22, 10), .spacing = 16, .align = Align::MiddleCenter});
    K::LE(tile, {.flexH = 1})->outline = Echo{Gold.WithAlpha(0.55f), {2, -2}};
    // Tiles without an icon give their whole width to the two texts.
    if (!icon.empty()) UI::IconImage(tile, icon, 84);

    Element* texts = K::Stack(tile, "V", 0);
    Txt(texts, value, {.size = 60, .color = Gold, .bold = true, .wrap = false});
    Txt(texts, label, {.size = 26, .color = Cream, .wrap = false});
}

void BuildStats(Element* body, const ShareCard::Texts& share) {
    // Two wide tiles with icons for the player's standing, then three narrower ones without icons
    // for the training figures.
    Element* standing = K::LE(K::Cells(body, "RowA", 22), {.minH = 150});
    StatTile(standing, share.streak, "ngày liên tiếp", "login");
    StatTile(standing, share.level, share.levelName, "level");

    Element* today = K::LE(K::Cells(body, "RowB", 18), {.minH = 130});
    StatTile(today, share.kg, "kg đã nâng");
    StatTile(today, share.reps, "lần tập");
    StatTile(today, share.mins, "phút tập");
}

void BuildInvitation(Element* body, const ShareCard::Texts& share) {
    Image* plate = K::LE(K::Plate(body, Gold, "Cta", {}), {.minH = 96});
    const K::TextOptions onGold{.size = 38, .color = Color::From({46, 26, 10}), .bold = true};
    // The dark shadow is meant for light letters, and these are dark on gold. Center returns the
    // label that remains after any shrinking, so the right one loses its shadow.
    Center(plate, share.cta, onGold)->shadow.reset();
    Center(body, share.link, {.size = 26, .color = {0.9f, 0.84f, 0.74f}});
}

void BuildBody(Element* panel, const ShareCard::Texts& share) {
    Element* body = K::R(panel, "Body");
    K::V(body, {.spacing = 14, .align = Align::UpperCenter, .expand = true});
    // Anchored to the panel's middle, 470 to either side, so the column stays 940 wide on any
    // screen. The 70 at the bottom clears the frame, whose inner edge lies at 40.
    body->Span({0.5f, 0}, {0.5f, 1}, {-BodyWidth / 2, 70}, {BodyWidth / 2, -30});

    Center(body, share.title, {.size = 40, .color = Cream});
    Center(body, share.name, {.size = 96, .color = Gold, .bold = true});
    BuildStats(body, share);
    Center(body, share.quote, {.size = 32, .color = Cream, .italic = true});
    Center(body, share.place, {.size = 28, .color = {0.82f, 0.74f, 0.64f}});
    BuildInvitation(body, share);
}

}  // namespace

ShareCard::Texts ShareCard::FillShare() {
    const Game& game = *Game::I;
    // Read once, so that the weekday, the date and the quote agree even at midnight.
    const DateTime now = Clock::LocalNow();
    // Without a share link the invitation names the game instead, and the link line stays empty.
    const std::string where = ShareLink().empty() ? Config::GameName : ShortLink(ShareLink());
    // These texts are ready markup: the title carries its own bold tag, and the player's name is
    // escaped here. Levels count from 0, so level 0 reads "Cấp 1" while its name is looked up at
    // index 0. Minutes are rounded down, so 119 seconds show as 1.
    return {
        .date = Format("{}, ngày {}", Weekdays[now.DayOfWeek()], now.ToText("dd/MM/yyyy")),
        .name = K::Esc(game.save.name),
        .title = "Hôm nay tôi đã tập · dáng <b>" + FormName() + "</b>",
        .streak = std::to_string(StreakDays()),
        .level = Format("Cấp {}", game.Level() + 1),
        .levelName = Config::LevelName[game.Level()],
        .kg = K::Num(game.save.kg),
        .reps = K::Num(game.Today("rep")),
        .mins = std::to_string(FloorToInt(game.save.playSec / 60)),
        .quote = Format("“{}”", QuoteOf(now)),
        .place = Whereabouts(),
        .cta = K::Esc("Cùng tập tại " + where),
        .link = K::Esc(ShareLink()),
    };
}

Element* ShareCard::Build(Element* parent, const Texts& share) {
    Element* card = K::R(parent, "ShareFrame");
    card->Stretch();
    LetThrough(K::Block(card, Brown.WithAlpha(0.55f), "Fade"))->Span({0, PanelTop}, {1, FadeTop});
    Image* panel = LetThrough(K::Block(card, Brown, "Panel"));
    panel->Span({0, 0}, {1, PanelTop});

    // Added after the panel, so that the lower bars are drawn over it.
    BuildFrame(card);
    BuildHeader(card, share);
    BuildBody(panel, share);
    return card;
}

std::string ShareCard::Boast(int form) {
    // The form is the caller's, but level, streak and link are read at this moment.
    return Format("Body của tui trong {}: {}, cấp {}, chuỗi {} ngày!{}", Config::GameName,
                  Game::FormNameOfPlayer(form), Game::I->Level() + 1, StreakDays(),
                  ShareLink().empty() ? "" : " Vô tập chung nè: " + ShareLink());
}

std::string ShareCard::ShortLink(std::string_view url) {
    std::string link = Replace(Replace(url, "https://", ""), "http://", "");
    // Cuts the query, then the slashes left at the end: "host/play/?a=1" becomes "host/play/" and
    // then "host/play". A text that begins with the question mark is kept whole.
    if (const auto query = link.find('?'); query != link.npos && query > 0) link.resize(query);
    while (link.ends_with('/')) link.pop_back();
    return link;
}
