/*
 * Measures a minute of play without drawing, in the district gym at its peak hour and on the
 * street, and how much the views there have to draw. Each topic makes its own game, places the
 * player with `MeasureViews` and then times frames with `MeasureFrames`. That order matters: the
 * first leaves the player where the most triangles were seen, and the frames are timed from there.
 */
#include <algorithm>
#include <ctime>

#include "bench/bench.h"
#include "platform/device/screen.h"
#include "play/player/played_game.h"
#include "progress/game.h"
#include "world/world.h"

namespace {

constexpr int Frames = 60 * Player::FramesPerSecond;
constexpr float StreetStride = 15;

/// Time that this thread has worked, which other programs hardly disturb.
double BusyMilliseconds() {
    timespec now{};
    // This clock stands still while the thread waits or is not scheduled. Its readings serve only
    // for differences.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void MeasureFrames(LocalGame& game) {
    // Given its full size before the allocations are counted, so that storing the times adds none
    // of its own.
    std::vector<double> times(Frames);
    const std::int64_t allocationsBefore = Allocations();
    for (double& time : times) {
        const double start = BusyMilliseconds();
        game->RunFrame();
        time = BusyMilliseconds() - start;
    }
    // Read before the reports, whose formatting may allocate.
    const double allocations = Allocations() - allocationsBefore;

    std::ranges::sort(times);
    Report("a frame without drawing: median", times[Frames / 2], "ms", 0.5);
    // With 3600 frames this is index 3564 of the sorted times, which leaves 35 behind it.
    Report("a frame without drawing: 99th percentile", times[Frames * 99 / 100], "ms", 4);
    Report("a frame without drawing: allocations", allocations / Frames, "");
}

/// Draws the view from each point, upright and wide, and leaves the player at the fullest.
void MeasureViews(LocalGame& game, const std::vector<Vec3>& points) {
    DrawStats most;
    Vec3 fullest;
    for (const Vec3 point : points) {
        World::I->player->object->SetPosition(point);
        // Wide first, so that the screen is upright when the views are done and the frames are
        // timed.
        for (const bool wide : {true, false}) {
            Screen::Set({.width = wide ? 960 : 540, .height = wide ? 540 : 960});
            // Gives the game a second to follow the jump and the new screen shape before the view
            // is counted.
            game.Wait(1);
            const DrawStats stats = game->Draw();
            // Has to come before the maximum is updated, or no view would exceed it. On a tie the
            // earlier point stays.
            if (stats.triangles > most.triangles) fullest = point;
            most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
            most.triangles = std::max(most.triangles, stats.triangles);
        }
    }
    World::I->player->object->SetPosition(fullest);
    Report("the fullest view: draw calls", most.drawCalls, "", 250);
    Report("the fullest view: triangles", most.triangles, "", 250'000);
}

void MeasureGym() {
    LocalGame game({.save = Regular()});
    game.Enter();
    // At a quieter hour the figures would be too flattering to hold against the budgets, so the
    // topic stops here.
    if (!Game::I->Peak()) Fail("it is not the peak hour");

    const Venue& gym = *World::I->venue;
    MeasureViews(
        game, {gym.spawn->Position(), gym.roam.center.Flat(), Street::I->Door(gym.id)->Position()});
    MeasureFrames(game);
}

// The crowd of the district gym, the largest, goes on training while the player is outside.
void MeasureStreet() {
    LocalGame game({.save = Regular()});
    game.Enter();

    const Street& street = *Street::I;
    std::vector<Vec3> points;
    // Starts one stride in from the edge: a street from 0 to 50 gives 15, 30 and 45.
    for (float x = street.xMin + StreetStride; x < street.xMax; x += StreetStride) {
        points.push_back({x, 0, street.walkNorth});
    }
    points.push_back(street.Gate("district")->Position());
    // The gate's point again, moved across to the southern sidewalk.
    points.push_back(VecExt::With(points.back(), {.z = street.walkSouth}));
    MeasureViews(game, points);
    MeasureFrames(game);
}

const Topic gym("District gym", MeasureGym);
const Topic street("Street", MeasureStreet);

}  // namespace
