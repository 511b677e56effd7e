/*
 * Draws the first screen and brings in the game scene. After a normal run OnBegin goes straight to
 * loading; after a crash it shows the end of the old log and waits for a button. Both ways lead
 * through Go, which starts the Load routine. That routine writes progress, Tick eases shown
 * towards it, and the drawing code reads shown.
 */
#include "startup/boot.h"

#include "platform/canvas/gui.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/device/screen.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "startup/crash_log.h"

namespace {

constexpr std::size_t LogLinesShown = 60;
constexpr float LeastShown = 0.05f;
constexpr float BarWidthsPerSecond = 1.5f;
constexpr int SmallestFont = 14;

constexpr Color Background = "#10131a"_rgb;
constexpr Color BarColor = "#ff7a1a"_rgb;

std::string Tail(std::string_view log) {
    const std::vector<std::string> lines = Split(log, '\n');
    // The limit matters because last() must not be asked for more lines than there are.
    return Join(std::span(lines).last(std::min(lines.size(), LogLinesShown)), "\n");
}

/// A font size that fits so many times into the screen's shorter side.
int FontSize(int timesAcross) {
    return std::max(std::min(Screen::Width(), Screen::Height()) / timesAcross, SmallestFont);
}

/// The safe area less a margin, from the top left as the immediate GUI measures.
Rect SafePage(float margin) {
    const Rect safe = Screen::SafeArea();
    // The safe area is measured from the bottom, so its top edge has to be turned over: on a
    // screen 2000 high, an area that ends at 1900 starts 100 down, plus the margin.
    return {safe.x + margin, Screen::Height() - safe.Max().y + margin, safe.width - 2 * margin,
            safe.height - 2 * margin};
}

// Returns the strip and shrinks the page by strip and gap, so successive calls stack their parts
// downwards.
Rect CutTop(Rect& page, float height, float gap) {
    const Rect strip{page.x, page.y, page.width, height};
    page.y += height + gap;
    page.height -= height + gap;
    return strip;
}

}  // namespace

void Boot::OnBegin() {
    logo = Resources::LoadTexture("Branding/logo");
    // An empty log also lacks the healthy marker, but there would be nothing to show.
    crashScreen = CrashLog::PrevCrashed() && !CrashLog::Previous().empty();
    if (crashScreen) {
        text = Tail(CrashLog::Previous());
    } else {
        Go();
    }
}

void Boot::Go() {
    if (loading) return;

    loading = true;
    CrashLog::Mark("Mở cảnh " + gameScene + (CrashLog::Safe() ? " (an toàn)" : ""));
    Start(Load());
}

Routine Boot::Load() {
    // Lets a frame pass first, so that the loading screen can appear before the load begins.
    co_await NextFrame{};
    Scene::Load(gameScene);
    while (Scene::Loading()) {
        // Scaled so that the bar is full when the scene is ready: at a ready mark of 0.9, a
        // progress of 0.45 fills half.
        progress = Clamp01(Scene::LoadProgress() / Scene::ReadyProgress);
        co_await NextFrame{};
    }
}

void Boot::Tick() {
    if (!loading) return;

    const float target = std::max(progress, LeastShown);
    // Unscaled time keeps the bar moving whatever the game's time scale. From empty to full takes
    // at least 1 / 1.5, about 0.67 seconds.
    shown = MoveTowards(shown, target, BarWidthsPerSecond * Time::UnscaledDelta());
}

void Boot::DrawImmediateGui() {
    const Vec2 screen = Screen::Size();
    Gui::Fill({0, 0, screen.x, screen.y}, Background);
    if (crashScreen && !loading) {
        CrashGUI();
    } else {
        LoadingGUI();
    }
}

void Boot::LoadingGUI() const {
    const auto [width, height] = Screen::Size();
    const float logoWidth = std::min(0.82f * width, 900.0f);
    if (logo) {
        // On a wide screen its full height would reach down over the bar.
        const float logoHeight = std::min(logoWidth * logo->height / logo->width, 0.44f * height);
        // Keeps the logo's centre at 0.42 of the height, whatever its size.
        const float top = 0.42f * height - logoHeight / 2;
        Gui::Picture({(width - logoWidth) / 2, top, logoWidth, logoHeight}, *logo);
    }

    const float barWidth = 0.7f * logoWidth;
    const Rect bar{(width - barWidth) / 2, 0.66f * height, barWidth, std::max(height / 160, 8.0f)};
    Gui::Fill(bar, Color::White.WithAlpha(0.15f));
    Gui::Fill({bar.x, bar.y, bar.width * std::max(shown, LeastShown), bar.height}, BarColor);

    const int font = FontSize(36);
    Gui::Label({0, bar.y + 2 * bar.height, width, 2.0f * font}, "Đang vào phòng gym...",
               {.size = font, .color = Color::White.WithAlpha(0.7f), .align = Align::MiddleCenter});
}

void Boot::CrashGUI() {
    constexpr std::string_view Explanation =
        "Lần trước game bị văng (hoặc tắt ngay sau khi mở). "
        "Chụp màn hình này gửi người làm game nhé.";
    constexpr struct {
        std::string_view label;
        bool safe;
    } Choices[] = {
        {"Vào game", false},
        {"Vào game ở chế độ an toàn (tắt bớt hiệu ứng)", true},
    };

    const int font = FontSize(34);
    const float gap = font / 2.0f;
    const float buttonHeight = 3.0f * font;
    Rect page = SafePage(font);

    const float explanationHeight = Gui::HeightOf(Explanation, page.width, font);
    Gui::Label(CutTop(page, explanationHeight, gap), Explanation, {.size = font});

    // The log gets what the buttons leave. The gap after the log is covered too, since the last
    // button needs none below it. On a very short screen the height stops at 0.
    const float logHeight = std::max(page.height - std::size(Choices) * (buttonHeight + gap), 0.0f);
    Gui::ScrollText(CutTop(page, logHeight, gap), text, RoundToInt(0.8 * font), scroll);

    for (const auto& [label, safe] : Choices) {
        // CutTop has to run for an unpressed button as well, or the next one would be drawn over
        // it.
        if (!Gui::Button(CutTop(page, buttonHeight, gap), label, font)) continue;
        // Set before Go, which writes the mode into the log.
        CrashLog::SetSafe(safe);
        Go();
    }
}
