/*
 * Measures the town's scene without playing a game: how long it takes to build, to find paths in
 * and how much its views draw. `MeasureBuilding` has to run first, because the other two steps use
 * the scene that it opens, and the paths also need its grid. The window and renderer exist just
 * for the views.
 */
#include "town/town.h"

#include "bench/bench.h"
#include "platform/canvas/overlay.h"
#include "platform/core/lists.h"
#include "platform/device/window.h"
#include "platform/render/renderer.h"
#include "play/player/played_game.h"
#include "support/follow_camera.h"
#include "world/fixtures.h"
#include "world/grid_nav.h"

namespace {

void MeasureBuilding() {
    // Defined before the clock starts, so the figure covers opening the scene and building the
    // grid.
    Scene::Define("Town", Town::Recipe());
    const double start = RealMilliseconds();
    Scene::Open("Town");
    GridNav::I->Build();
    Report("building the scene and its grid", RealMilliseconds() - start, "ms", 300);
}

/// Between every two machines of a gym, and the slowest of those ways.
void MeasurePaths() {
    // The fastest of the tries counts, which filters out moments when the machine was busy
    // elsewhere. Tries of 0.9, 0.4 and 0.5 ms give 0.4.
    constexpr int Tries = 3;
    double slowest = 0;
    for (const Venue* venue : Scene::All<Venue>()) {
        const std::vector<Machine*> machines = venue->object->AllInChildren<Machine>();
        // One number stands for both ends: the quotient is the start and the remainder the goal.
        // With 4 machines, pair 6 leads from machine 1 to machine 2. Both directions are tried,
        // and so is the way from a machine to itself.
        for (int pair = 0; pair < Count(machines) * Count(machines); ++pair) {
            double fastest = 1e9;
            for (int i = 0; i < Tries; ++i) {
                const double start = RealMilliseconds();
                GridNav::I->FindPath(machines[pair / Count(machines)]->front->Position(),
                                     machines[pair % Count(machines)]->front->Position());
                fastest = std::min(fastest, RealMilliseconds() - start);
            }
            slowest = std::max(slowest, fastest);
        }
    }
    Report("the slowest path across a gym", slowest, "ms", 1);
}

/// Along the sidewalk, and on both sides of every gym.
std::vector<Vec3> Viewpoints() {
    std::vector<Vec3> points;
    // A street from 0 to 100 gives 10, 40 and 70.
    for (float x = Street::I->xMin + 10; x < Street::I->xMax; x += 30) {
        points.push_back({x, 0, Street::I->walkNorth});
    }
    for (const Venue* venue : Scene::All<Venue>()) {
        // Two opposite corners of the area, brought down to the floor.
        points.push_back(venue->roam.Min().Flat());
        points.push_back(venue->roam.Max().Flat());
    }
    return points;
}

/// A wide screen, zoomed all the way out, sees the most.
void MeasureViews() {
    constexpr float WidestZoom = 1.6f;
    // Made before the renderer and, as locals go in reverse order, destroyed after it.
    const Window window{Window::Kind::Offscreen, {}};
    Renderer renderer{Renderer::Output::Memory};
    Screen::Set({960, 540});
    DrawStats most;
    for (const Vec3 point : Viewpoints()) {
        // Eight directions from each point, 45 degrees apart.
        for (float yaw = 0; yaw < 360; yaw += 45) {
            FollowFrom(point, yaw, WidestZoom);
            const DrawStats stats = renderer.Draw(Overlay::Draw());
            // Draw calls and triangles may peak in different views, so each has its own maximum.
            most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
            most.triangles = std::max(most.triangles, stats.triangles);
        }
    }
    Report("the fullest view: draw calls", most.drawCalls, "", 100);
    Report("the fullest view: triangles", most.triangles, "", 100'000);
}

void MeasureTown() {
    MeasureBuilding();
    MeasurePaths();
    MeasureViews();
}

const Topic town("Town", MeasureTown);

}  // namespace
