/*
 * Times the game's frames in every gym and on the street against a fixed reference scene, and
 * takes the peak memory of the same tour. `Tour` owns the game and moves the player, and the
 * visitor passed to it decides what is measured at each stop. Frame time is judged at each stop as
 * a ratio, while draw calls and triangles are kept as maxima and reported once the tour is over.
 */
#include <algorithm>

#include "bench/bench.h"
#include "bench/reference_frame.h"
#include "play/player/played_game.h"
#include "progress/game.h"
#include "world/world.h"

namespace {

// Odd, so that the median is a measured value with ten on either side of it.
constexpr int Frames = 21;
/// For the camera to arrive and the crowd to spread.
constexpr double SettleSeconds = 6;

// Sorts its own copy. The list must not be empty, and with an even count the result is the upper
// of the two middle values.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The game's frames and the reference take turns, so whatever else the machine does slows both.
DrawStats CompareWithReference(LocalGame& game, std::string_view place, double budget) {
    // Drawn once before the clock starts, so that one-off work for a newly reached place stays out
    // of the timings.
    DrawStats stats = game->Draw();
    const ReferenceFrame reference;
    std::vector<double> gameTimes;
    std::vector<double> referenceTimes;
    for (int frame = 0; frame < Frames; ++frame) {
        const double start = RealMilliseconds();
        game->RunFrame();
        stats = game->Draw();
        const double between = RealMilliseconds();
        // Ends in `glFinish`, so the time read after it includes the GPU's share and none of it
        // runs on into the next game frame.
        reference.Draw();
        gameTimes.push_back(between - start);
        referenceTimes.push_back(RealMilliseconds() - between);
    }
    const double time = Median(gameTimes);
    const double referenceTime = Median(referenceTimes);
    // The budget is for the ratio: 6 ms against a reference of 4 gives 1.5.
    Report(Format("{}: {:.1f} ms against a reference of {:.1f}", place, time, referenceTime),
           time / referenceTime, "x", budget);
    return stats;
}

/// Visits every gym at its entrance, and the street in front of the busiest.
void Tour(bool safeMode, const std::function<void(LocalGame&, std::string_view place)>& visit) {
    SaveData veteran = Regular();
    veteran.co = Config::LevelNeed[Config::LastLevel];
    LocalGame game({.save = veteran, .storage = {{"ivf_safe", safeMode ? "1" : "0"}}});
    game.Enter();

    for (Venue* venue : World::I->venues) {
        // The pass lasts a day from now, far longer than the tour, and is set before the journey
        // to the gym it is for.
        Game::I->SetPass(venue->Def().id, Clock::UtcNow().AddDays(1).Ticks());
        World::I->Travel(*venue, Arrival::Teleport);
        game.Wait(SettleSeconds);
        visit(game, venue->Def().id);
    }
    World::I->player->object->SetPosition(Street::I->Gate("district")->Position());
    game.Wait(SettleSeconds);
    visit(game, "street");
}

void MeasureFrames(bool safeMode, double budget) {
    DrawStats most;
    Tour(safeMode, [&](LocalGame& game, std::string_view place) {
        const DrawStats stats = CompareWithReference(game, place, budget);
        // The two maxima are independent and may come from different places.
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
    });
    Report("the most draw calls", most.drawCalls, "", 250);
    Report("the most triangles", most.triangles, "", 250'000);
}

void MeasureMemory() {
    Tour(false, [](LocalGame& game, std::string_view) { game.Do("draw 40"); });
    Report("peak, drawing every gym and the street", PeakMegabytes(), "MB", 300);
}

const Topic drawing("Drawing", [] { MeasureFrames(false, 1.5); });
const Topic safeDrawing("Drawing in safe mode", [] { MeasureFrames(true, 0.75); });
const Topic memory("Memory on a tour", MeasureMemory);

}  // namespace
