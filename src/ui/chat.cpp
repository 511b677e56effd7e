/*
 * Handles the chat from the input field to the log. SendChat filters what was typed, lets the
 * player's figure say it, passes it to the room and may have a nearby bot answer a little later;
 * it doesn't write to the log itself. Log adds a line and drops the oldest, Notice does so in the
 * system's name, and TrimLog hides lines that reach too high.
 */
#include "platform/canvas/canvas.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "progress/compliance.h"
#include "ui/ui.h"
#include "world/room.h"
#include "world/world.h"

namespace {

constexpr std::size_t LogLines = 6;
constexpr float LineWidth = 660;
/// From the bottom of the log up to the stick and the panels: room for six short lines.
constexpr float LogHeight = 330;

constexpr float ChatPause = 2;
constexpr float ChatSeconds = 4;
constexpr float ReplyChance = 0.6f;
constexpr float ReplyReach = 10;
constexpr float ReplyDelay = 1.3f;

Color NameColor(Speaker speaker) {
    switch (speaker) {
        case Speaker::Coach: return "#9cc2ff"_rgb;
        case Speaker::Player: return "#ffd166"_rgb;
        case Speaker::System: return K::White;
        default: return "#ffc58f"_rgb;
    }
}

Color LineColor(Speaker speaker) {
    return speaker == Speaker::System ? Color{1, 0.48f, 0.1f, 0.9f} : K::PanelC.WithAlpha(0.74f);
}

/// One of the nearer bots, if any feels like it.
Agent* ChooseReplier(const World& world) {
    Agent* chosen = nullptr;
    float reach = ReplyReach;
    // Each bot nearer than the last one chosen gets a chance, so the result is the nearest that
    // accepted, not always the nearest. A null entry counts as being at the current reach and so
    // fails the test.
    for (Agent* bot : world.bots) {
        const float distance = bot ? Distance(bot->Position(), world.player->Position()) : reach;
        if (distance < reach && Random::Chance(ReplyChance)) {
            chosen = bot;
            reach = distance;
        }
    }
    return chosen;
}

}  // namespace

void UI::Log(const std::string& name, const std::string& text, Speaker speaker) {
    Image* line = K::Plate(chat.logBox, LineColor(speaker), "Line", Pad(16, 6));
    // Name and text are escaped, so that any markup typed in them shows as plain text.
    const std::string markup =
        Format("<color={}><b>{}:</b></color> {}", ToLower(K::Hex(NameColor(speaker))), K::Esc(name),
               K::Esc(text));
    Label* words = K::T(line, markup, {.size = 24, .color = "#e9edf3"_rgb});
    // 34 covers the plate's side margins of 16 each, with 2 to spare. Longer lines stop at
    // LineWidth and wrap.
    line->Resize({.prefW = std::min(words->PreferredWidth() + 34, LineWidth)});

    // A reference to the live list, not a copy: the loop counts on Destroy taking the line out at
    // once.
    const std::vector<Object*>& lines = chat.logBox->object->Children();
    while (lines.size() > LogLines) lines.front()->Destroy();
}

/// Where lines have wrapped, the oldest would reach under the stick or a panel, so they go unseen.
void UI::TrimLog() {
    const float ceiling = chat.logBox->ScreenRect().y + LogHeight * canvas->Scale();
    for (const Object* child : chat.logBox->object->Children()) {
        auto* line = child->Get<Element>();
        const bool newest = child == chat.logBox->object->Children().back();
        // Hidden lines keep their place in the layout and can show again. The newest stays
        // visible, however tall it is.
        line->groupAlpha = newest || line->ScreenRect().Max().y <= ceiling ? 1 : 0;
    }
}

void UI::Notice(const std::string& text) {
    Log("Hệ thống", text, Speaker::System);
}

void UI::SendChat() {
    const std::string line = Compliance::Filter(Trim(chat.chatIn->Text()));
    if (line.empty() || !World::I || !World::I->player) return;
    // Returns before the field is cleared, so the text is still there for another try.
    if (Time::Now() - chat.lastChat < ChatPause) return Toast("Gửi chậm lại chút nha");

    chat.lastChat = Time::Now();
    chat.chatIn->SetText("");
    World::I->player->Say(line, ChatSeconds);
    TheRoom().SendChat(line);

    // The chance applies here and again for each bot: with a single bot in reach, a reply comes
    // 0.6 * 0.6 = 36% of the time.
    const Ref<Agent> bot = Random::Chance(ReplyChance) ? ChooseReplier(*World::I) : nullptr;
    if (!bot) return;

    // The bot may leave during the delay, so the reference is tested again before it speaks.
    Start(World::Later(ReplyDelay, [bot] {
        if (bot && bot->Present()) bot->Say(World::Pick(Config::Reply));
    }));
}
