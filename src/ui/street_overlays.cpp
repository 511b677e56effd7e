// What the world shows while the player walks: the prompt button, and the guide's banner.

#include "platform/device/screen.h"
#include "ui/behaviours.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

/// On an upright screen the prompt keeps to the gap between the stick and the action tiles.
constexpr float GapWidth = 540;
constexpr float GapShift = 66;
constexpr float BannerDepth = 250;

}  // namespace

void UI::EnsureStreetUI() {
    if (street.prompt) return;

    street.prompt = K::Btn(safe, "", {}, {.size = 30, .height = 96});
    street.promptT = K::LabelOf(street.prompt);
    street.promptT->SetWraps(true);
    street.prompt->Resize({.maxW = GapWidth});
    street.prompt->Place({0.5f, 0}, {0.5f, 0}, {0, 430});
    street.prompt->Fit(Axes::Both);
    street.prompt->outline = Echo{K::White.WithAlpha(0.6f), {3, -3}};
    street.prompt->object->Add<Pulse>();
    street.prompt->Hide();

    Image* banner = K::Img(safe, K::PanelC.WithAlpha(0.92f), "Guide");
    K::H(banner, {.margins = {26, 14, 12, 12}, .spacing = 14, .align = Align::MiddleCenter});
    banner->Place({0.5f, 1}, {0.5f, 1}, {0, -BannerDepth});
    banner->Fit(Axes::Both);
    banner->Hide();

    street.guide = banner;
    street.guideT = K::T(banner, "", {.size = 26, .color = K::White, .bold = true, .wrap = false});
    street.guideAuto =
        K::Btn(banner, "Tự đi tiếp", [] { World::I->ResumeGuide(); }, {.size = 24, .height = 64});
    K::Btn(banner, "Hủy", [] { World::I->StopGuide(); },
           {.skin = K::Secondary, .size = 24, .height = 64});
}

void UI::ShowPrompt(const std::string& text, Action act) {
    EnsureStreetUI();
    street.prompt->onClick = std::move(act);
    street.promptT->SetText(K::Esc(text));
    street.prompt->position.x = Screen::Height() > Screen::Width() ? GapShift : 0;
    street.prompt->Show();
}

void UI::HidePrompt() {
    if (street.prompt) street.prompt->Hide();
}

void UI::ShowGuide(const std::string& text, bool walking) {
    EnsureStreetUI();
    street.guideT->SetText(K::Esc(text));
    street.guideAuto->Show(!walking);
    street.guide->Show();
    street.guide->position.y = -BannerDepth;
    HangBelow(*street.guide, {hud.stats, hud.buffsBox});
}

void UI::HideGuide() {
    if (street.guide) street.guide->Hide();
}
