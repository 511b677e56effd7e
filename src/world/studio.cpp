/*
 * Derives a class's timetable from the game clock and keeps track of who holds which spot. The
 * timing methods build on MinutesUntil, which is negative during a class; a null entry in `taken`
 * is a free spot.
 */
#include "world/studio.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/agent.h"

std::string Studio::Title() const {
    return title.empty() ? Config::ClassName(kind) : title;
}

std::string Studio::Room() const {
    return room.empty() ? Config::RoomName(kind) : room;
}

std::string Studio::Coach() const {
    return coach.empty() ? Config::Instructor(kind) : coach;
}

float Studio::MinutesUntil() const {
    // With a start of 20 and a length of 30, minute 40 gives -20, still running, while minute 55
    // gives -35 and wraps to 25. A class must therefore end within its hour.
    const float until = Config::ClassStart(kind) - std::fmod(Game::I->gameMinutes, 60.0f);
    return until <= -Config::ClassLength ? until + 60 : until;
}

bool Studio::Running() const {
    return MinutesUntil() <= 0;
}

bool Studio::CanJoin() const {
    return MinutesUntil() <= Config::AnnounceBefore;
}

float Studio::Progress() const {
    return Clamp01(MinutesUntil() / -Config::ClassLength);
}

float Studio::RealSecondsLeft() const {
    return Running() ? (MinutesUntil() + Config::ClassLength) / Game::I->minutesPerSecond : 0;
}

std::string Studio::StartText() const {
    const int start = Config::ClassStart(kind);
    // At 19:40 a finished class that starts at 20 shows 20:20; the remainder turns hour 24 into
    // 00.
    const bool nextHour = start < Game::I->Minute() && !Running();
    return Format("{:02}:{:02}", (Game::I->Hour() + (nextHour ? 1 : 0)) % 24, start);
}

int Studio::Count() const {
    return ::Count(taken) - std::count(taken.begin(), taken.end(), nullptr);
}

bool Studio::Full() const {
    return !IsIn(taken, nullptr);
}

int Studio::Join(Agent& agent) {
    // An agent who already holds a spot gets the same one back, so joining twice never takes two.
    int spot = IndexIn(taken, &agent);
    if (spot < 0) spot = IndexIn(taken, nullptr);
    if (spot >= 0) taken[spot] = &agent;
    return spot;
}

void Studio::Leave(const Agent& agent) {
    for (Ref<Agent>& holder : taken) {
        if (holder == &agent) holder = nullptr;
    }
}
