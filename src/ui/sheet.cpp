/*
 * Keeps the one sheet that the screens share. BuildSheet makes it once and hides it. To open a
 * sheet, SheetRich empties the body, ends what the last sheet had going, sets the texts and
 * returns the scrolling column for the caller to fill. Sheet and SheetCustom both go through it,
 * and CloseSheet undoes the same things and hides the overlay.
 */
#include "platform/canvas/canvas.h"
#include "platform/canvas/scroll_view.h"
#include "platform/device/screen.h"
#include "ui/ui.h"
#include "world/control/player_control.h"
#include "world/world.h"

namespace {

constexpr Color Dim{0.04f, 0.06f, 0.09f, 0.45f};
constexpr float CardBottom = 40;
/// How high the body grows before it scrolls, as shares of the screen's height.
constexpr float BodyShare = 0.58f;
constexpr float CloseUpBodyShare = 0.27f;

void EndCloseUp() {
    if (PlayerControl::I) PlayerControl::I->closeUp = false;
}

void EndTryOn() {
    if (World::I) World::I->ClearTryOn();
}

}  // namespace

void UI::BuildSheet() {
    sheet.overlay = K::Block(canvas, Dim, "Sheet");
    sheet.overlay->Stretch();

    sheet.card = K::Img(sheet.overlay, K::Paper, "Card");
    K::V(sheet.card.Get(), {.margins = Pad(CardMargin, 32), .spacing = 18, .expand = true});
    sheet.card->Place({0.5f, 0}, {0.5f, 0}, {0, CardBottom}, {CardWidth, 0});
    sheet.card->Fit(Axes::Height);

    sheet.title = K::T(sheet.card, "", {.size = 44, .align = Align::UpperLeft, .bold = true});
    sheet.text = K::T(sheet.card, "", {.size = 28, .color = K::Sub, .align = Align::UpperLeft});
    sheet.scroll = sheet.card->AddChild<ScrollView>("Scroll");
    sheet.scroll->Content()->SetColumn({.spacing = 14, .expand = true});
    sheet.overlay->Hide();
}

Element* UI::SheetCustom(const std::string& title, const std::string& text) {
    return SheetRich(title, K::Esc(text));
}

Element* UI::SheetRich(const std::string& title, const std::string& markup) {
    ClearBody();
    EndCloseUp();
    // keepTryOn spares the trial outfit for one opening only: reading it also resets it.
    if (!std::exchange(keepTryOn, false)) EndTryOn();

    sheet.title->SetText(K::Esc(title));
    sheet.text->SetText(markup);
    sheet.text->Show(!markup.empty());
    sheet.overlay->Show();
    // The sheet goes to the front, and the toast then goes in front of the sheet so that messages
    // stay readable.
    sheet.overlay->object->MoveToLast();
    toast->object->MoveToLast();

    SizeSheet();
    sheet.scroll->SetOffset(0);
    return sheet.scroll->Content();
}

void UI::Sheet(const std::string& title, const std::string& text, const std::vector<Opt>& opts) {
    BuildOpts(SheetCustom(title, text), opts);
}

void UI::CloseSheet() {
    ClearBody();
    sheet.overlay->Hide();
    EndCloseUp();
    EndTryOn();
}

void UI::ClearBody() {
    // The running routine is stopped first, since it may still write to the labels destroyed on
    // the next line.
    std::exchange(mini, {}).Stop();
    sheet.scroll->Content()->object->DestroyChildren();
}

void UI::KeepScroll(const Action& redraw) {
    const float offset = sheet.scroll->Offset();
    redraw();
    // Sized again because the redraw may have switched the close-up on after its own sizing, as
    // the wardrobe does. The offset comes last, since opening a sheet scrolls to the top.
    SizeSheet();
    sheet.scroll->SetOffset(offset);
}

bool UI::SheetOpen() const {
    // Also answers before BuildSheet has run, when there is no overlay yet.
    return sheet.overlay && sheet.overlay->Shown();
}

std::string UI::SheetTitle() const {
    return SheetOpen() ? sheet.title->Text() : "";
}

float UI::SheetTopFrac() const {
    if (!SheetOpen()) return Presenter::SheetTopFrac();
    // The card's top edge as a share of the screen: 1200 of 2400 pixels gives 0.5.
    return Clamp01(sheet.card->ScreenRect().Max().y / std::max(Screen::Height(), 1));
}

void UI::OnVenueChanged(Venue& /*v*/) {
    HideWorkout();
    ShowClassPanel(false);
    // A trial may run out behind the registration form, which is not to be skipped that way.
    if (SheetOpen() && !limits.lockShown && Game::I->save.acc.registered) CloseSheet();
}

bool UI::CloseUp() {
    return PlayerControl::I && PlayerControl::I->closeUp;
}

void UI::SizeSheet() {
    // Pixels to canvas units: 2400 pixels at scale 2 are 1200 units, so the body may grow to 696,
    // or to 324 in a close-up, where the overlay also turns clear to show the player.
    const float height = Screen::Height() / canvas->Scale();
    sheet.overlay->color.a = CloseUp() ? 0 : Dim.a;
    sheet.scroll->Resize({.maxH = height * (CloseUp() ? CloseUpBodyShare : BodyShare)});
    sheet.card->position.y = CardBottom + kbLift;
}
