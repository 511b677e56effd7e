// Zumba, Spin and Yoga.

#include "platform/core/text.h"
#include "progress/game.h"
#include "ui/behaviours.h"
#include "ui/games/class_game.h"
#include "world/world.h"

namespace {

constexpr Color Cyan = "#22d3ee"_rgb;
constexpr Color Groove = K::White.WithAlpha(0.15f);

/// Press the move that is called before the beat is over. Beats in a row make a combo.
class Zumba : public ClassGame {
    // Pairs a button with the cue that calls for it: both take their label and colour from here,
    // so the two match.
    struct Move {
        const char* label;
        K::Skin skin;
    };

    // The index identifies a move: wanted and pressed hold it, and Build binds it to the button's
    // action. Build opens a row at each even index, so these four moves make two rows of two.
    static constexpr Move Moves[] = {
        {"TRÁI", {"#ff4fa3"_rgb, K::White}},
        {"PHẢI", {Cyan, K::White}},
        {"VỖ TAY", {"#ffd166"_rgb, K::Ink}},
        {"XOAY", {"#9b5de5"_rgb, K::White}},
    };
    // Seconds per beat when the class's progress is 0 and when it is 1. Halfway through, a beat
    // lasts 1.05 seconds.
    static constexpr float FirstBeat = 1.3f;
    static constexpr float LastBeat = 0.8f;
    static constexpr float MoveCost = 1;
    static constexpr float ComboPoints = 0.2f;
    static constexpr int GreatCombo = 5;
    static constexpr Pay PerBeat{.co = 0.6f, .wheyEvery = 5};

    void Build() override {
        card = K::LE(K::Img(this, K::Paper, "Cue"), {.minH = 130});
        K::V(card.Get(), {.margins = {20, 20, 10, 14}, .spacing = 6, .align = Align::MiddleCenter});
        cue = K::Caption(card, "", 56, K::Ink);
        timeLeft = K::Bar(card, {});

        Element* row = nullptr;
        for (int move = 0; move < Count(Moves); ++move) {
            if (move % 2 == 0) row = K::Cells(this, "Row", 12);
            const Action press = [game = Ref(this), move] {
                // The first press of a beat stands. Later ones are ignored until NextBeat resets
                // it, so a player cannot correct a wrong move or hit all the buttons.
                if (!game->pressed) game->pressed = move;
            };
            PressButton::Make(row, "Move", Moves[move].label, press,
                              {.skin = Moves[move].skin, .size = 38, .height = 120});
        }
    }

    std::string Step(const Studio& studio) override {
        // beat starts at 0, so the first frame already calls a move. This check comes before
        // judging: a press not yet judged when the time runs out is cleared with its beat.
        if (Time::Now() - beatStart >= beat) NextBeat(studio.Progress());

        K::SetFill(timeLeft, 1 - (Time::Now() - beatStart) / beat);
        if (pressed && !judged) Judge();
        return Format("Combo {}", combo);
    }

    void NextBeat(float progress) {
        // No press was judged in the beat that just ended, so missing a beat breaks the combo just
        // as a wrong move does.
        if (!judged) combo = 0;
        wanted = Random::Int(0, Count(Moves));
        beat = Lerp(FirstBeat, LastBeat, progress);
        beatStart = Time::Now();
        judged = false;
        pressed.reset();
        ShowCue(Moves[wanted].label, Moves[wanted].skin.background, 0.25f);
    }

    // Runs at most once per beat, since judged blocks it until NextBeat. The move is compared
    // first, so a wrong press costs no stamina. A right press without enough stamina counts as a
    // miss too.
    void Judge() {
        judged = true;
        if (pressed != wanted || !PayStamina(MoveCost)) {
            combo = 0;
            return ShowCue("SAI NHỊP", K::Bad, 0.3f);
        }
        ++combo;
        // The combo already includes this beat: the first good beat scores 1.2 and the fifth in a
        // row scores 2.
        classScore += 1 + ComboPoints * combo;
        ClassReward(PerBeat);
        ShowCue(combo < GreatCombo ? "ĐÚNG!" : Format("TUYỆT! x{}", combo), K::Good, 0.3f);
    }

    void ShowCue(std::string_view text, Color tint, float strength) {
        cue->SetText(text);
        // A strength of 0.25 moves the card a quarter of the way from white to the tint, which
        // keeps it pale behind the dark text.
        card->color = Lerp(K::White, tint, strength);
    }

    Ref<Image> card, timeLeft;
    Ref<Label> cue;
    int combo = 0;
    int wanted = 0;
    float beat = 0;
    float beatStart = 0;
    /// The first press of this beat.
    std::optional<int> pressed;
    bool judged = false;
};

/// Each press of the pedal adds speed, which runs down again. Keep it in the zone that is called.
class Spin : public ClassGame {
    // A call and its range in revolutions per minute. Step counts both ends as inside.
    struct Phase {
        const char* name;
        int low;
        int high;
    };

    static constexpr Phase Phases[] = {
        {"Đạp đều khởi động", 50, 70},    {"Leo dốc! Chậm mà chắc", 55, 72}, {"Tăng tốc!", 80, 100},
        {"Nước rút! Hết sức!", 100, 125}, {"Thả lỏng chân", 40, 60},
    };
    static constexpr Color InZone = "#35d07a"_rgb;
    static constexpr float PhaseSeconds = 8;
    static constexpr float TopRpm = 130;
    // Against a loss of 26 a second, it takes about 2.9 presses a second to hold a speed.
    static constexpr float RpmPerPress = 9;
    static constexpr float RpmLostPerSecond = 26;
    /// At which the rider's legs go at their full pace.
    static constexpr float FullDriveRpm = 110;
    static constexpr float PedalCost = 0.5f;
    static constexpr Pay PerSecond{.co = 0.5f, .wheyEvery = 8};

    void Build() override {
        call = K::Caption(this, "", 34, Cyan);
        speed = K::Caption(this, "0 vòng/phút", 52);
        Image* track = K::LE(K::Img(this, Groove, "Track"), {.minH = 54});
        // The span given here is provisional: the first Step calls a phase, and that moves the
        // zone to its real place.
        zone = K::Block(track, {0.13f, 0.64f, 0.35f, 0.55f}, "Zone");
        zone->outline = Echo{InZone.WithAlpha(0.35f), {2, -2}};
        fill = K::Block(track, Cyan, "Fill");
        const Action pedal = [game = Ref(this)] { game->Pedal(); };
        PressButton::Make(this, "Pedal", "ĐẠP!", pedal, {.size = 60, .height = 160});
    }

    // Runs from the button, between calls of Step. Without stamina the press adds nothing. The cap
    // keeps the fill within its track, whose full width stands for TopRpm.
    void Pedal() {
        if (PayStamina(PedalCost)) rpm = std::min(rpm + RpmPerPress, TopRpm);
    }

    std::string Step(const Studio& /*studio*/) override {
        // nextCall starts at 0, so a phase is chosen before the zone is first tested. The empty
        // phase runs from 0 to 0 and would count standing still as being in rhythm.
        if (Time::Now() >= nextCall) Call();

        // Scaled by the frame's length, so that the speed runs down equally fast at any frame
        // rate, and stopped at 0.
        rpm = std::max(0.0f, rpm - RpmLostPerSecond * Time::Delta());
        const bool inZone = phase.low <= rpm && rpm <= phase.high;
        // Thinner than the track, so that the zone shows on either side of it.
        fill->Span({0, 0.25f}, {rpm / TopRpm, 0.75f});
        speed->SetText(Format("{} vòng/phút", RoundToInt(rpm)));
        speed->color = inZone ? InZone : K::White;
        // Passes 1 above 110 and reaches about 1.18 at the top speed. StopClassGame sets it back
        // when the game ends.
        World::I->player->drive = rpm / FullDriveRpm;
        if (!inZone) return rpm < phase.low ? "Đạp nhanh lên" : "Chậm lại chút";

        KeepRhythm(PerSecond);
        return "Đúng nhịp!";
    }

    // The same phase can come up twice running. The zone uses the same scale as the fill: 80 to
    // 100 covers the track from about 0.62 to 0.77.
    void Call() {
        phase = Random::Pick(Phases);
        nextCall = Time::Now() + PhaseSeconds;
        call->SetText(Format("{} ({}–{})", phase.name, phase.low, phase.high));
        zone->Span({phase.low / TopRpm, 0}, {phase.high / TopRpm, 1});
    }

    Ref<Label> call, speed;
    Ref<Image> zone, fill;
    Phase phase{};
    float nextCall = 0;
    float rpm = 0;
};

/// Hold the button while breathing in, and let it go while breathing out.
class Yoga : public ClassGame {
    static constexpr Color Green = "#9ccc65"_rgb;
    static constexpr Color Faded = "#cfd8c4"_rgb;
    /// Of breathing in, and again of breathing out.
    static constexpr float BreathSeconds = 3;
    // Gained, not spent: unlike the other two classes, this one restores stamina while the player
    // is in rhythm.
    static constexpr float StaminaPerSecond = 6;
    static constexpr Pay PerSecond{.co = 0.3f, .wheyEvery = 10};

    void Build() override {
        phase = K::Caption(this, "", 52);
        lungs = K::Bar(this, {.track = Groove, .fill = Green, .height = 20});
        // The button has no action of its own, because Step reads on each frame whether it is
        // held.
        button = PressButton::Make(this, "Breath", "GIỮ ĐỂ HÍT VÀO", {},
                                   {.skin = {Green, K::Ink}, .size = 42, .height = 160});
        // Build runs once the wait for the class is over, so the breathing is timed from the start
        // of play and not from when the panel opened.
        start = Time::Now();
    }

    std::string Step(const Studio& /*studio*/) override {
        // Every class begins with breathing in.
        const float t = std::fmod(Time::Now() - start, 2 * BreathSeconds) / BreathSeconds;
        // t runs from 0 to 2 over a full breath. After 4.5 seconds it is 1.5: breathing out, with
        // the bar at 2 - 1.5, half full.
        const bool inhale = t < 1;
        phase->SetText(inhale ? "HÍT VÀO…" : "THỞ RA…");
        K::SetFill(lungs, inhale ? t : 2 - t);

        // True when the button is held while breathing in, and also when it is released while
        // breathing out.
        const bool inRhythm = button->isDown == inhale;
        button->Face()->color = inRhythm ? Green : Faded;
        if (!inRhythm) return inhale ? "Giữ nút để hít vào" : "Thả nút để thở ra";

        Game& game = *Game::I;
        game.stamina = std::min(game.MaxStamina(), game.stamina + StaminaPerSecond * Time::Delta());
        KeepRhythm(PerSecond);
        return "Đúng nhịp thở";
    }

    Ref<Label> phase;
    Ref<Image> lungs;
    Ref<PressButton> button;
    float start = 0;
};

}  // namespace

// Any kind other than Zumba and Spin gets the Yoga game.
ClassGame* ClassGame::Make(Element* panel, ClassKind kind) {
    switch (kind) {
        case ClassKind::Zumba: return panel->AddChild<Zumba>("Zumba");
        case ClassKind::Spin: return panel->AddChild<Spin>("Spin");
        default: return panel->AddChild<Yoga>("Yoga");
    }
}
