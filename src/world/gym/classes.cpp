/*
 * Takes each studio from its announcement through the running class to its end, and characters in
 * and out of it. UpdateStudios compares what a studio is doing now with `wasRunning` and
 * `announced` as they were left before, so that openings, starts and ends are each acted on once;
 * ListStudios has to set both flags first. A character's `studio` is set before it walks to its
 * spot and cleared when it leaves, which tells a late arrival that it no longer belongs there.
 */
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/grid_nav.h"
#include "world/world.h"

namespace {

constexpr float AnswersCallChance = 0.4f;
constexpr float SecondsBetweenCalls = 7;

const Config::Texts& CallsOf(ClassKind kind) {
    if (kind == ClassKind::Zumba) return Config::ZumbaCalls;
    return kind == ClassKind::Spin ? Config::SpinCalls : Config::YogaCalls;
}

void Lead(Studio& s) {
    Agent& instructor = *s.instructor;
    if (!s.wasRunning) instructor.Say("Bắt đầu lớp " + s.Title() + " nè!");
    instructor.studio = &s;
    instructor.state = AState::InClass;
    // The chance grows with the length of the frame, so calls come about every 7 seconds at any
    // frame rate: at 60 frames a second it is 1 in 420 per frame.
    if (Random::Chance(Time::Delta() / SecondsBetweenCalls)) {
        instructor.Say(World::Pick(CallsOf(s.kind)));
    }
}

// Nothing is handed back to the studio here, because Lead makes the instructor part of the class
// without taking a spot through Join.
void StandDown(Agent& instructor) {
    instructor.studio = nullptr;
    instructor.state = AState::Busy;
}

}  // namespace

// A class that is open or under way when the player arrives is not announced again.
void World::ListStudios() {
    // Starts again from the full list, so studios dropped for an earlier venue come back. `venue`
    // must already be the new one.
    studios = allStudios;
    std::erase_if(studios, [&](Studio* s) { return s->object->GetInParents<Venue>() != venue; });
    for (Studio* s : studios) {
        s->wasRunning = s->Running();
        s->announced = s->CanJoin();
        // The class that the player walked out on may have ended unseen.
        if (!s->wasRunning) StandDown(*s->instructor);
    }
}

void World::UpdateStudios() {
    for (Studio* s : studios) {
        const bool running = s->Running();
        if (!s->announced && !running && s->CanJoin()) Announce(*s);
        if (running) Lead(*s);
        if (!running && s->wasRunning) EndClass(*s);
        // Written last, since Lead and EndClass both depend on the value from the time before.
        s->wasRunning = running;
    }
}

void World::Announce(Studio& s) {
    s.announced = true;
    Ui().Notice(Format("Lớp {} lúc {} ở {}. Chạm vào khu đó để tham gia.", s.Title(), s.StartText(),
                       s.Room()));
    s.instructor->Say("Ai vô lớp " + s.Title() + " thì vô nha!");
    for (Agent* b : bots) {
        if (b->state == AState::Idle && !b->studio && Random::Chance(AnswersCallChance)) {
            JoinClass(*b, s);
        }
    }
}

void World::EndClass(Studio& s) {
    s.announced = false;
    StandDown(*s.instructor);
    s.instructor->Say("Hết giờ rồi, cảm ơn cả lớp!");
    // Goes through a copy, so that LeaveClass may change the list meanwhile. Spots that nobody
    // took are null.
    for (Agent* a : std::vector(s.taken)) {
        if (!a) continue;
        // The game has to be finished before LeaveClass, which stops it.
        if (a->isPlayer) Ui().FinishClassGame(s);
        LeaveClass(*a);
    }
}

Studio* World::NextClass() const {
    // A running class counts as -1 and so comes before one that starts in 0 minutes. On a tie the
    // earlier in the list stays; with no studios the result is null.
    const auto wait = [](const Studio* s) { return s->Running() ? -1 : s->MinutesUntil(); };
    Studio* next = nullptr;
    for (Studio* s : studios) {
        if (!next || wait(s) < wait(next)) next = s;
    }
    return next;
}

bool World::JoinClass(Agent& a, Studio& s) {
    // Machine and former class are given up before a spot is looked for, so they are gone even
    // when this returns false.
    Leave(a);
    if (a.studio != &s) LeaveClass(a);

    const int spot = s.Join(a);
    if (spot < 0) {
        if (a.isPlayer) Ui().Toast("Lớp " + s.Title() + " đã đủ người");
        return false;
    }

    a.studio = &s;
    a.state = AState::Walking;
    a.MoveTo(s.spots[spot]->Position(), [&a, s = Ref(&s), spot] {
        // The character may have left or changed class on the way; then this spot is no longer its
        // own.
        if (a.studio != s) return;

        a.state = AState::InClass;
        a.StandOn(*s->spots[spot]);
        if (a.isPlayer) Ui().StartClassGame(*s);
    });
    return true;
}

void World::LeaveClass(Agent& a) {
    // Cleared first and returned on null, so this can be called for a character in no class.
    Studio* s = std::exchange(a.studio, nullptr);
    if (!s) return;

    s->Leave(a);
    a.baseY = 0;
    a.drive = -1;
    if (a.state == AState::Walking) a.Stop();
    // Only someone already on a spot is moved to the door. One still on the way stops where it is.
    if (a.state == AState::InClass) {
        a.object->SetPosition(GridNav::I ? GridNav::I->NearestWalkable(Around(*s->door))
                                         : s->door->Position().Flat());
    }
    a.Become(AState::Idle, Random::Range(1, 4));
    if (a.isPlayer) Ui().StopClassGame();
}

void World::PlayerJoin(Studio& s) {
    if (!s.CanJoin()) {
        return Ui().Toast(Format("Lớp {} bắt đầu lúc {}. Mở cửa trước {} phút.", s.Title(),
                                 s.StartText(), Config::AnnounceBefore));
    }
    CancelQueue();
    // Has to come before the walk: ending a stay at the pool puts the player back at its exit.
    StopLeisure();
    if (JoinClass(*player, s)) Ui().Toast("Đang đi vào " + s.Room());
}
