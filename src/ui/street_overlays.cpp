// What the world shows while the player walks: the prompt button, and the guide's banner.

#include "platform/device/screen.h"
#include "ui/behaviours.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

/// On an upright screen the prompt keeps to the gap between the stick and the action tiles.
constexpr float GapWidth = 540;
// With the prompt at its full 540 units on a safe area 1080 wide, this puts its centre at 540 + 66
// = 606, so it spans 336 to 876.
constexpr float GapShift = 66;
constexpr float BannerDepth = 250;

}  // namespace

// Runs at the start of both Show methods and builds prompt and banner in one pass on first use.
// The prompt's pointer marks that as done, so it stands for the banner too. The Hide methods build
// nothing and test their pointer instead.
void UI::EnsureStreetUI() {
    if (street.promptGo) return;

    street.promptGo = K::Btn(safe, "", {}, {.size = 30, .height = 96});
    street.promptT = K::LabelOf(street.promptGo);
    street.promptT->SetWraps(true);
    street.promptGo->Resize({.maxW = GapWidth});
    street.promptGo->Place({0.5f, 0}, {0.5f, 0}, {0, 430});
    street.promptGo->Fit(Axes::Both);
    street.promptGo->outline = Echo{K::White.WithAlpha(0.6f), {3, -3}};
    street.promptGo->object->Add<Pulse>();
    street.promptGo->Hide();

    Image* banner = K::Img(safe, K::PanelC.WithAlpha(0.92f), "Guide");
    K::H(banner, {.margins = {26, 14, 12, 12}, .spacing = 14, .align = Align::MiddleCenter});
    banner->Place({0.5f, 1}, {0.5f, 1}, {0, -BannerDepth});
    banner->Fit(Axes::Both);
    banner->Hide();

    street.guideGo = banner;
    street.guideT = K::T(banner, "", {.size = 26, .color = K::White, .bold = true, .wrap = false});
    street.guideAutoGo =
        K::Btn(banner, "Tự đi tiếp", [] { World::I->ResumeGuide(); }, {.size = 24, .height = 64});
    K::Btn(banner, "Hủy", [] { World::I->StopGuide(); },
           {.skin = K::Secondary, .size = 24, .height = 64});
}

// One button serves all prompts: each call replaces its action and its text, and an earlier action
// is dropped.
void UI::ShowPrompt(const std::string& text, Action act) {
    EnsureStreetUI();
    street.promptGo->onClick = std::move(act);
    street.promptT->SetText(K::Esc(text));
    street.promptGo->position.x = Screen::Height() > Screen::Width() ? GapShift : 0;
    street.promptGo->Show();
}

void UI::HidePrompt() {
    if (street.promptGo) street.promptGo->Hide();
}

void UI::ShowGuide(const std::string& text, bool walking) {
    EnsureStreetUI();
    street.guideT->SetText(K::Esc(text));
    // The button to walk on is offered just while the guide stands still; the one to cancel stays.
    street.guideAutoGo->Show(!walking);
    street.guideGo->Show();
    // HangBelow can only lower a strip, so it has to start from the resting depth. Otherwise the
    // banner would stay low after the buffs box had gone.
    street.guideGo->position.y = -BannerDepth;
    HangBelow(*street.guideGo, {hud.stats, hud.buffsBox});
}

void UI::HideGuide() {
    if (street.guideGo) street.guideGo->Hide();
}
