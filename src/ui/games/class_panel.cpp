// The class panel, and what the three class games have in common.

#include "platform/core/text.h"
#include "ui/games/class_game.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr float CountdownInterval = 0.25f;
constexpr float BaseBonus = 5;
constexpr float BonusPerPoint = 0.25f;

// False once the player's studio is another one or none, which is what ends the loops below after
// the player leaves.
bool Attending(const Studio* studio) {
    return studio && World::I->player->studio == studio;
}

}  // namespace

// Waits first, then replaces the countdown with the game, since both fill the same element. After
// that it takes one Step per frame until the class ends or the player leaves.
Routine ClassGame::Run(Ref<Studio> studio, Ref<Label> info) {
    co_await WaitStart(studio, info);

    ClearClassBody();
    Build();
    while (Attending(studio) && studio->Running()) {
        // Step comes before the text is put together, so the score shown includes this frame.
        const std::string status = Step(*studio);
        info->SetText(Format("Điểm {} · {} · Còn {} giây", RoundToInt(classScore), status,
                             CeilToInt(studio->RealSecondsLeft())));
        co_await NextFrame{};
    }
}

// Looks again four times a second, not each frame, as the text counts in whole minutes. Play can
// therefore begin up to a quarter of a second after the class does.
Routine ClassGame::WaitStart(Ref<Studio> studio, Ref<Label> info) {
    const Ref<Label> countdown =
        K::T(ClearClassBody(), "", {.size = 30, .color = K::White, .align = Align::MiddleCenter});
    while (Attending(studio) && !studio->Running()) {
        info->SetText("Đã vào chỗ. Lớp bắt đầu lúc " + studio->StartText() + ".");
        countdown->SetText(
            Format("Còn {} phút. Đứng khởi động chút nha.", CeilToInt(studio->MinutesUntil())));
        co_await Wait{CountdownInterval};
    }
}

Element* ClassGame::ClearClassBody() {
    // Removes the children but keeps this element, on which Run itself is running.
    object->DestroyChildren();
    return this;
}

// EffortCost adjusts the cost before it is charged. On a refusal the player is warned and the
// caller must withhold what the effort would have earned.
bool ClassGame::PayStamina(float cost) {
    if (Game::I->SpendStamina(Game::I->EffortCost(cost))) return true;

    UI::I->WarnTired("Hết thể lực! Uống nước rồi tiếp nha");
    return false;
}

// Pays co each time and one whey on each wheyEvery-th reward, counted over the whole class: with
// 5, on the 5th, 10th and so on. wheyEvery is a divisor and must not be 0.
void ClassGame::ClassReward(Pay pay) {
    Game::I->AddCo(pay.co * Game::I->ProteinBoost() * World::I->venue->Def().coMult);
    if (++classHits % pay.wheyEvery != 0) return;

    Game::I->AddWhey(1);
    UI::I->Float("+1 Whey", this);
}

void ClassGame::KeepRhythm(Pay pay) {
    classScore += Time::Delta();
    unpaidSeconds += Time::Delta();
    if (unpaidSeconds < 1) return;

    // Keeps the remainder, so 1.02 seconds leaves 0.02 towards the next reward. Time out of rhythm
    // adds nothing but does not reset the count either.
    unpaidSeconds -= 1;
    ClassReward(pay);
}

void UI::BuildClassPanel() {
    Element* panel = lesson.panel = BuildPanel("Class");

    Element* top = K::Line(panel, "Top", 12);
    lesson.title = K::T(top, "Lớp", {.size = 38, .color = K::White, .bold = true, .flex = 1});
    const Action leave = [] { World::I->LeaveClass(*World::I->player); };
    K::Btn(top, "Rời lớp", leave, {.skin = K::Light, .size = 26, .height = 64, .minWidth = 170});

    lesson.info = K::T(panel, "", {.size = 26, .color = K::Muted});
}

void UI::ShowClassPanel(bool on) {
    lesson.panel->Show(on);
    if (on) HideWorkout();
}

void UI::StartClassGame(Studio& s) {
    // Clears a game that may still be there, so that two bodies never share the panel. It also
    // hides the panel, hence the order of these two calls.
    StopClassGame();
    ShowClassPanel(true);
    lesson.title->SetText(s.Title() + " · " + s.Coach());
    lesson.body = K::V(ClassGame::Make(lesson.panel, s.kind), {.spacing = 12, .expand = true});
    lesson.loop = lesson.body->Start(lesson.body->Run(&s, lesson.info));
}

void UI::StopClassGame() {
    // The loop stops before its body is destroyed, so it cannot resume on an element that is gone.
    // Calling this with no game open does no harm to the body, which is tested first.
    lesson.loop.Stop();
    lesson.loop = {};
    if (lesson.body) lesson.body->object->Destroy();
    ShowClassPanel(false);
    World::I->player->drive = -1;
}

void UI::FinishClassGame(Studio& s) {
    // A player who is still on the way to their spot has no game yet.
    const float score = lesson.body ? lesson.body->Score() : 0;
    // A score of 60 gives 60 * 0.25 + 5 = 20 before the venue's multiplier. The score is read from
    // the body, so this has to run before StopClassGame.
    const int bonus =
        RoundToInt((score * BonusPerPoint + BaseBonus) * World::I->venue->Def().wheyMult);

    Game::I->Track("class");
    Game::I->AddWhey(bonus, "Hoàn thành lớp " + s.Title());
    Toast(Format("Xong lớp {}! Thưởng {} Whey", s.Title(), bonus));
    Notice(Format("{} vừa hoàn thành lớp {} với {} điểm", Game::I->save.name, s.Title(),
                  RoundToInt(score)));
}
