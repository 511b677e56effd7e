/*
 * Builds the panel for a player on a machine and turns each press of its button into a rep. `Lift`
 * spends stamina, sets the `pulse` that the character's `Tick` plays out as movement, books the
 * weight, pays the rewards and floats a label off the button. The session's counts live in
 * `World`, and `RefreshWorkout` reads them back into the panel. `BuildWorkout` has to run first,
 * since the other methods use the widgets it stores in `workout`.
 */
#include "platform/canvas/canvas.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "ui/behaviours.h"
#include "ui/ui.h"
#include "world/fx.h"
#include "world/world.h"

namespace {

constexpr float IdleWarningSeconds = 5;
constexpr float TiredToastPause = 4;
constexpr int RepsPerWhey = 5;
constexpr float RefusedPulse = 0.3f;
constexpr float EffectHeight = 1.8f;

// What drinks, company and VIP do to a rep.
constexpr float CreatineKg = 1.5f;
constexpr float CreatineCo = 1.25f;
constexpr float BuddyCo = 0.8f;

constexpr float FloatSeconds = 0.8f;
constexpr float FloatRise = 120;
constexpr float FloatScatter = 120;

/// The multiplier while that buff is active, else 1.
float With(std::string_view buff, float multiplier) {
    return Game::I->Has(buff) ? multiplier : 1;
}

// The weight passed in already includes the creatine bonus, so the session and the saved totals
// count the raised figure.
void CountRep(World& world, MType type, float kg) {
    Game& game = *Game::I;
    ++world.sessionReps;
    game.Track("rep");
    game.MarkType(type);
    world.sessionKg += kg;
    game.save.kg += kg;
    game.save.weekKg += kg;
    game.totalKg += kg;
}

Routine FloatUp(Ref<Label> text) {
    const Vec2 start = text->position;
    // After 0.4 seconds `a` is 0.5, so the text is 60 units up and half transparent.
    for (float a = 0; a < 1;) {
        a += Time::Delta() / FloatSeconds;
        text->position = start + Vec2{0, FloatRise * a};
        text->color.a = 1 - a;
        co_await NextFrame{};
    }
    text->object->Destroy();
}

}  // namespace

void UI::BuildWorkout() {
    Element* panel = workout.panel = BuildPanel("Workout");

    Element* top = K::Line(panel, "Top", 12);
    workout.name = K::T(top, "Máy", {.size = 38, .color = K::White, .bold = true, .flex = 1});
    workout.meta = K::T(top, "", {.size = 24, .color = K::Muted, .wrap = false});

    workout.stamFill =
        K::Bar(panel, {.track = K::White.WithAlpha(0.18f), .fill = K::Good, .height = 16});
    workout.liftRt =
        PressButton::Make(panel, "Lift", "NÂNG!", Do(&UI::Lift), {.size = 64, .height = 150})
            ->Face();

    Element* foot = K::Line(panel, "Row", 12);
    workout.hint = K::T(foot, "", {.size = 24, .color = K::Muted, .flex = 1});
    const Action leave = [] { World::I->Leave(*World::I->player); };
    K::Btn(foot, "Rời máy", leave, {.skin = K::Light, .size = 26, .height = 70, .minWidth = 180});
}

void UI::ShowWorkout(Machine& m, bool buddy) {
    workout.name->SetText(m.displayName + (buddy ? " (tập chung)" : ""));
    RefreshWorkoutHint();
    workout.panel->Show();
    ShowClassPanel(false);
}

void UI::HideWorkout() {
    workout.panel->Hide();
}

void UI::RefreshWorkout() {
    const World& world = *World::I;
    // Without a machine there is no type to take the unit from.
    if (!world.player->machine) return;

    workout.meta->SetText(Format("{} {} · {} kg", world.sessionReps,
                                 Config::Info(world.player->machine->type).unit,
                                 K::Num(world.sessionKg)));
}

void UI::RefreshWorkoutHint() {
    const Agent& player = *World::I->player;
    if (!player.machine) return;

    RefreshWorkout();
    const float idle = Time::Now() - World::I->lastTap;
    if (player.isBuddy) {
        workout.hint->SetText("Đang tập chung. Bấm liên tục để tập.");
    } else if (idle > IdleWarningSeconds) {
        workout.hint->SetText(
            Format("Ngồi không {} giây rồi. Coi chừng bị méc PT!", FloorToInt(idle)));
    } else {
        workout.hint->SetText("Bấm liên tục để tập.");
    }
}

void UI::Lift() {
    World& world = *World::I;
    Agent& player = *world.player;
    // The Space key lands here too, whether or not the panel is showing, so the check cannot be
    // left to the button.
    if (!player.machine || SheetOpen()) return;

    Game& game = *Game::I;
    const MType type = player.machine->type;
    const MInfo info = Config::Info(type);
    // Set before stamina is checked, so a tired player who keeps pressing still counts as active
    // and gets no idle warning.
    world.lastTap = Time::Now();
    if (!game.SpendStamina(game.EffortCost(info.st))) {
        // `Agent::Tick` takes 2.6 off the pulse per second, so a refused press twitches for about
        // 0.12 seconds, where a full rep lasts about 0.38.
        player.pulse = RefusedPulse;
        Float("Hết sức!");
        return WarnTired("Hết thể lực! Nghỉ chút hoặc ghé Quầy nước");
    }

    const VenueDef& venue = world.venue->Def();
    const float kg = info.kg * With("creatine", CreatineKg);
    player.pulse = 1;
    CountRep(world, type, kg);
    game.AddCo(info.co * venue.coMult * (player.isBuddy ? BuddyCo : 1) * game.ProteinBoost() *
               With("creatine", CreatineCo));
    Fx::ForEffect(player.effect, player.Above(EffectHeight));

    // `CountRep` has already added this rep, so the fifth, the tenth and so on pay. Tested before
    // it, a session's first press would pay as well.
    if (world.sessionReps % RepsPerWhey == 0) {
        const float whey = venue.wheyMult * (game.IsVip() ? 1 + Config::VipWheyBonus : 1);
        game.AddWhey(whey);
        Float(Format("+{} Whey", Decimal(whey, 1)));
    } else {
        Float(Format("+{}kg", RoundToInt(kg)));
    }
    RefreshWorkout();
}

void UI::WarnTired(const std::string& text) {
    // Quick presses on an empty bar would otherwise stack up a toast each.
    if (Time::Now() - workout.warnAt <= TiredToastPause) return;

    workout.warnAt = Time::Now();
    Toast(text);
}

void UI::Float(const std::string& text, Element* from) {
    // With no `from`, the label rises from the lift button.
    const Rect source = (from ? from : workout.liftRt.Get())->ScreenRect();
    // The random sideways shift keeps the labels of quick presses from covering one another.
    const Vec2 away{Random::Range(-FloatScatter, FloatScatter), 0.6f * source.height};

    Label* label = K::Caption(canvas, text, 40, K::Accent);
    label->SetWraps(false);
    label->outline = Echo{K::White, {2, -2}};
    // The rectangle is in screen pixels, so dividing by the canvas scale turns it into the units
    // that the label is placed in.
    label->Place({0, 0}, {0.5f, 0.5f}, (source.Center() + away) / canvas->Scale(), {300, 60});
    Start(FloatUp(label));
}
