#include "ui/ui.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/overlay.h"
#include "platform/core/clock.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/scene/camera.h"
#include "startup/crash_log.h"
#include "world/world.h"

namespace {

constexpr Vec2 Reference{1080, 1920};
constexpr float HudInterval = 0.25f;
constexpr float ToastSeconds = 2.6f;
/// A toast is one line, unless that would leave less than this on either side.
constexpr float ToastMargin = 24;
/// It hangs this far below the top of the screen, or lower, to leave this gap under the HUD
/// while no sheet dims that.
constexpr float ToastDepth = 360;
constexpr float StripGap = 10;
/// In the close-up it keeps above the figure's head.
constexpr float CloseUpToastDepth = 24;

/// Of the screen's height, for a keyboard that does not say how high it is.
constexpr float KeyboardGuess = 0.42f;
constexpr float KeyboardGap = 24;
/// The share of the way that the lift still has to go after a second.
constexpr float LiftLag = 0.0005f;

bool WorldReady() {
    return Game::I && World::I && World::I->player;
}

}  // namespace

void UI::OnCreate() {
    CrashLog::Mark("UI: bắt đầu");
    I = this;
    Presenter::Install(this);

    canvas = Object::Create("UI Canvas")->Add<Canvas>(Reference);
    labels = K::R(canvas, "Labels");
    labels->Stretch();
    safe = K::R(canvas, "Safe");
    safe->Stretch();

    BuildHUD();
    BuildWallet();
    BuildBottom();
    BuildJoystick();
    BuildWorkout();
    BuildClassPanel();
    BuildSheet();
    BuildToast();
    BuildShare();
    CrashLog::Mark("UI: xong");
}

void UI::OnBegin() {
    LoadMenuIcons();
    Begin();
}

void UI::OnTeardown() {
    if (I == this) Presenter::Install(nullptr);
}

void UI::Tick() {
    if (!WorldReady()) return;

    RefreshStamina();
    if (Time::Now() > toastUntil) toast->Hide();
    CheckCompliance();

    hudT -= Time::Delta();
    if (hudT > 0) return;

    hudT = HudInterval;
    RefreshStats();
    RefreshWallet();
    RefreshBadge();
    RefreshBuffs();
    RefreshWorkoutHint();
}

void UI::LateTick() {
    KeepInputAboveKeyboard();
    FitSafeArea();
    UpdateShare();

    const bool hidden = (CloseUp() && SheetOpen()) || share.sharing;
    safe->Show(!hidden);
    labels->Show(!hidden);
    if (toast->Shown()) PlaceToast();
    if (SheetOpen()) SizeSheet();
    if (!WorldReady()) return;

    PlaceControls();
    if (const Camera* camera = Camera::Main()) PlaceTags(*camera, World::I->player->Position());
    TrimLog();
}

bool UI::OverUI(Vec2 pixel) const {
    return Overlay::HitAt(pixel) != nullptr;
}

void UI::BuildToast() {
    toast = K::Plate(canvas, K::Ink, "Toast", Pad(30, 16));
    toast->Place({0.5f, 1}, {0.5f, 1}, {0, -ToastDepth});
    toast->Fit(Axes::Both);
    toastT = K::T(toast, "", {.color = K::White, .align = Align::MiddleCenter, .bold = true});
    toast->Hide();
}

void UI::Toast(const std::string& text) {
    toastT->SetText(K::Esc(text));
    toastUntil = Time::Now() + ToastSeconds;
    toast->Show();
    toast->object->MoveToLast();
}

void UI::PlaceToast() {
    toast->Resize({.maxW = canvas->Size().x - 2 * ToastMargin});
    toast->position.y = CloseUp() ? -CloseUpToastDepth : -ToastDepth;
    if (!SheetOpen()) HangBelow(*toast, {hud.stats, hud.buffsBox, street.guideGo});
}

void UI::HangBelow(Element& strip, std::initializer_list<Element*> parts) const {
    for (Element* part : parts) {
        if (!part || !part->Shown()) continue;

        const Rect own = strip.ScreenRect();
        const Rect other = part->ScreenRect();
        if (other.Max().x <= own.x || other.x >= own.Max().x) continue;

        strip.position.y -= std::max((own.Max().y - other.y) / canvas->Scale() + StripGap, 0.0f);
    }
}

void UI::FitSafeArea() {
    if (Screen::Width() <= 0 || Screen::Height() <= 0) return;

    const Vec2 perPixel{1.0f / Screen::Width(), 1.0f / Screen::Height()};
    const Rect area = Screen::SafeArea();
    safe->Span(area.Min() * perPixel, area.Max() * perPixel, {0, kbLift}, {0, kbLift});
}

/// How many units the field being typed into, where it rests, has to rise to clear the keyboard.
float UI::KeyboardOverlap() const {
    InputField* field = InputField::Focused();
    if (!field || !Device::IsMobile()) return 0;

    const float reported = Screen::KeyboardHeight();
    const float keyboard = reported >= 1 ? reported : KeyboardGuess * Screen::Height();
    const float covered = (keyboard - field->ScreenRect().y) / canvas->Scale();
    return std::max(covered + KeyboardGap + kbLift, 0.0f);
}

void UI::KeepInputAboveKeyboard() {
    const float target = KeyboardOverlap();
    kbLift = Lerp(kbLift, target, 1 - std::pow(LiftLag, Time::UnscaledDelta()));
    if (std::abs(kbLift - target) < 0.5f) kbLift = target;
}
