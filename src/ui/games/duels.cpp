// The games that settle something between the player and one other character. Each is a component
// in the sheet's body, so it goes with the sheet, and each knows its foe by name alone.

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "ui/behaviours.h"
#include "ui/ui.h"
#include "world/agent.h"

namespace {

/// How long the outcome shows before it is reported.
constexpr float VerdictSeconds = 1.1f;
constexpr float LastPressSeconds = 0.9f;

/// Each beats the one before it, and the first beats the last.
constexpr std::array Hands = {"Búa", "Bao", "Kéo"};

/// The taps a second that would just fill a lane.
constexpr float FullRate = 10;
// Each frame the foe's rate is multiplied by a random factor from 0.6 to 1.4, so its pace wavers
// around the given rate.
constexpr float FoeUnsteadiness = 0.4f;

constexpr int Rounds = 3;
/// In widths of the track.
constexpr float ZoneWidth = 0.18f;
constexpr float ZoneFirst = 0.12f;
// The rightmost zone ends at 0.68 + 0.18 = 0.86, so the whole zone fits on the track.
constexpr float ZoneLast = 0.68f;
// In track widths per second. With the increase per round, the three rounds run at about 1.15,
// 1.55 and 1.96.
constexpr float MarkSpeed = 1.15f;
constexpr float SpeedUpPerRound = 0.35f;

// Opens a sheet, adds the duel to its body and builds it. The extra arguments go to the duel's
// constructor. A Duel type needs a public Build, and a game that runs by itself is started by the
// caller.
template <class Duel, class... Args>
Duel* Open(const std::string& title, const std::string& text, Args&&... args) {
    Element* body = UI::I->SheetCustom(title, text);
    Duel* duel = body->AddChild<Duel>("Duel", std::forward<Args>(args)...);
    K::V(duel, {.spacing = 14, .expand = true})->Build();
    return duel;
}

// Takes its arguments by value, because references could dangle once the routine is suspended.
Routine After(float seconds, Action report) {
    co_await Wait{seconds};
    // Cleared before reporting: if the report opens another game, the routine it stores here must
    // not be wiped afterwards.
    UI::I->mini = {};
    report();
}

void ShowOutcome(Label* result, std::string_view text, bool good) {
    result->SetText(text);
    result->color = good ? K::Good : K::Bad;
}

std::string Winner(bool won, const std::string& foe) {
    return won ? "Bạn thắng!" : foe + " thắng";
}

void Retire(PressButton* button) {
    button->interactable = false;
    button->Face()->color = K::Muted;
}

// Has no routine while it waits for a choice: a button press drives it, and a tie simply leaves
// the buttons in use. The foe's name is escaped because it ends up in a label.
class HandGame : public Element {
public:
    HandGame(const Agent& foe, std::function<void(bool)> done)
        : foe(K::Esc(foe.displayName)), done(std::move(done)) {}

    void Build() {
        Element* row = K::Cells(this, "Row", 14);
        for (int hand = 0; hand < Count(Hands); ++hand) {
            const Action show = [game = Ref(this), hand] { game->Throw(hand); };
            buttons.emplace_back(
                K::Btn(row, Hands[hand], show, {.skin = K::Secondary, .size = 34, .height = 140}));
        }
        result = K::Caption(this, "Chọn đi!", 40, K::Ink);
    }

private:
    void Throw(int mine) {
        const int theirs = Random::Int(0, Count(Hands));
        // A tie leaves the buttons enabled and reports nothing, so the player just picks again.
        if (mine == theirs) return result->SetText(Format("{0} hòa {0}. Chơi lại!", Hands[mine]));

        // Relies on the order of Hands. If the foe shows the last hand, 2, then (2 + 1) % 3 = 0
        // and the first hand wins.
        const bool won = mine == (theirs + 1) % Count(Hands);
        ShowOutcome(result, Format("{} gặp {} · {}", Hands[mine], Hands[theirs], Winner(won, foe)),
                    won);
        // Without this, another press while the outcome is showing could report a second result.
        for (Button* button : buttons) button->interactable = false;
        UI::I->mini = Start(After(VerdictSeconds, std::bind(done, won)));
    }

    std::string foe;
    std::function<void(bool)> done;
    std::vector<Ref<Button>> buttons;
    Ref<Label> result;
};

/// One side of a race.
struct Lane {
    Ref<Image> fill;
    Ref<Label> count;
    // A fraction, because the foe's taps accumulate in parts of a tap per frame.
    float taps = 0;

    // full is the number of taps that fills the lane. The count is rounded down, so an unfinished
    // tap of the foe's does not show.
    void Show(float full) const {
        K::SetFill(fill, taps / full);
        count->SetText(std::to_string(FloorToInt(taps)));
    }
};

// Returns the parts of the row that change during the race, with taps at 0.
Lane RaceRow(Element* parent, std::string_view name, Color color) {
    Element* row = K::Line(parent, "Race", 14);
    K::LE(K::T(row, name, {.size = 26, .bold = true}), K::Wide(160));
    Image* fill = K::Bar(row, {.fill = color, .height = 30});
    Label* count = K::T(row, "0", {.size = 26, .align = Align::MiddleRight, .bold = true});
    return {fill, K::LE(count, K::Wide(60))};
}

class Race : public Element {
public:
    Race(const Agent& foe, std::function<void(bool)> done)
        : foe(K::Esc(foe.displayName)), done(std::move(done)) {}

    void Build() {
        countdown = K::Caption(this, "Bấm nhanh hết cỡ!", 30, K::Sub);
        mine = RaceRow(this, "Bạn", K::Accent);
        theirs = RaceRow(this, foe, K::Blue);
        // Adds a tap at any time until the button is retired. The first one also starts the clock,
        // as Run waits for it.
        const Action count = [race = Ref(this)] { ++race->mine.taps; };
        button = PressButton::Make(this, "Tap", "BẤM!", count, {.size = 60, .height = 170});
        result = K::Caption(this, "", 40, K::Ink);
    }

    // rate is the foe's average taps per second. The foe stands still until the player's first
    // tap, which counts towards the result.
    Routine Run(float secs, float rate) {
        while (mine.taps == 0) co_await NextFrame{};

        for (float left = secs; left > 0;) {
            left -= Time::Delta();
            theirs.taps +=
                rate * Time::Delta() * Random::Range(1 - FoeUnsteadiness, 1 + FoeUnsteadiness);
            countdown->SetText(Format("Còn {:.1f} giây", std::max(0.0f, left)));
            co_await NextFrame{};
            // Drawn after the wait, so that taps made in the meantime show. In a 5 second race a
            // lane is full at 50 taps, and more than that leaves it full.
            mine.Show(secs * FullRate);
            theirs.Show(secs * FullRate);
        }

        // The player needs strictly more taps, and the foe's fraction counts: 30 against 30.4 is a
        // loss, though both lanes read 30.
        const bool won = theirs.taps < mine.taps;
        Retire(button);
        ShowOutcome(result, Winner(won, foe), won);
        const Action report = std::bind(done, won);
        // Awaited within this routine, so the handle kept in mini covers the pause as well as the
        // race.
        co_await After(VerdictSeconds, report);
    }

private:
    std::string foe;
    std::function<void(bool)> done;
    Lane mine;
    Lane theirs;
    Ref<Label> countdown, result;
    Ref<PressButton> button;
};

class TimingBar : public Element {
public:
    TimingBar(std::string label, std::function<void(int)> done)
        : label(std::move(label)), done(std::move(done)) {}

    void Build() {
        Image* track = K::LE(K::Img(this, K::Soft, "Track"), {.minH = 70});
        zone = K::Block(track, {0.13f, 0.64f, 0.35f, 0.4f}, "Zone");
        mark = K::Block(track, K::Ink, "Mark");
        // A speed of 0 places the mark at the left end without moving it.
        Sweep(0);
        info = K::Caption(this, "", 28, K::Sub);
        // Just records the press. Run judges it after moving the mark, so that judgement and
        // picture use the same position.
        const Action press = [bar = Ref(this)] { bar->pressed = true; };
        button = PressButton::Make(this, "Catch", label, press, {.size = 56, .height = 150});
        result = K::Caption(this, "", 36, K::Ink);
        ShowRound();
        DrawZone();
    }

    Routine Run() {
        while (round < Rounds) {
            co_await NextFrame{};
            Sweep(MarkSpeed * (1 + SpeedUpPerRound * round));
            // Reads and clears the flag together, so one press is judged once. Several presses
            // between two frames count as one.
            if (std::exchange(pressed, false)) Judge();
        }

        Retire(button);
        const Action report = std::bind(done, hits);
        co_await After(LastPressSeconds, report);
    }

private:
    // Turns the mark around at either end. The clamp matters: a mark left outside the track could
    // flip direction frame after frame and stick there. Both anchors are at x, so the offsets
    // alone give the mark its width of 10.
    void Sweep(float speed) {
        x += Time::Delta() * speed * dir;
        if (x > 1 || x < 0) dir = -dir;
        x = Clamp01(x);
        mark->Span({x, 0.08f}, {x, 0.92f}, {-5, 0}, {5, 0});
    }

    /// Every press, the last one too, is followed by a zone somewhere else.
    void Judge() {
        // Both edges count. A zone drawn at 0.30 catches the mark from 0.30 to 0.48.
        const bool hit = zx <= x && x <= zx + ZoneWidth;
        hits += hit;
        ShowOutcome(result, hit ? "Đỡ chuẩn!" : "Hụt rồi!", hit);
        ++round;
        ShowRound();
        DrawZone();
    }

    // round counts from 0 and equals Rounds after the last press; the limit keeps the text at 3/3
    // then.
    void ShowRound() { info->SetText(Format("Lượt {}/{}", std::min(round + 1, Rounds), Rounds)); }

    void DrawZone() {
        zx = Random::Range(ZoneFirst, ZoneLast);
        zone->Span({zx, 0}, {zx + ZoneWidth, 1});
    }

    std::string label;
    std::function<void(int)> done;
    int round = 0;
    int hits = 0;
    /// The zone's left edge and the mark, in widths of the track.
    float zx = 0;
    float x = 0;
    float dir = 1;
    bool pressed = false;
    Ref<Image> zone, mark;
    Ref<Label> info, result;
    Ref<PressButton> button;
};

// Lets a caller of Spot override some of the texts and leave the rest empty.
std::string Or(const std::string& given, const std::string& usual) {
    return given.empty() ? usual : given;
}

}  // namespace

// Stores nothing in mini yet: the routine that reports the result starts with the deciding throw.
void UI::RPS(Agent& foe, std::function<void(bool)> done) {
    Open<HandGame>("Oẳn tù tì với " + foe.displayName, "Thắng thì được máy. Hòa thì chơi lại.", foe,
                   std::move(done));
}

void UI::TapRace(const std::string& title, float secs, float rate, Agent& foe,
                 std::function<void(bool)> done) {
    Race* race = Open<Race>(title, "Bấm thật nhanh. Bắt đầu tính giờ từ lần bấm đầu tiên.", foe,
                            std::move(done));
    // The race needs a routine from the start, as it has to watch for the first tap. It is kept in
    // mini until After clears it.
    mini = race->Start(race->Run(secs, rate));
}

// done receives the number of catches, from 0 to 3.
void UI::Spot(Agent& foe, std::function<void(int)> done, const SpotTexts& texts) {
    const std::string spotting =
        foe.displayName + " đang ráng hiệp cuối. Bấm ĐỠ khi vạch đen nằm trong vùng xanh.";
    TimingBar* bar =
        Open<TimingBar>(Or(texts.title, "Spot tạ cho " + foe.displayName), Or(texts.text, spotting),
                        Or(texts.button, "ĐỠ!"), std::move(done));
    mini = bar->Start(bar->Run());
}
