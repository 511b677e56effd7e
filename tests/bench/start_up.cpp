/*
 * Times a game in a child process up to its first picture, and separately takes the peak memory of
 * a game inside this process.
 */
#include "bench/bench.h"
#include "play/player/played_game.h"

namespace {

void MeasureStartUp() {
    // Read before the child exists, so that launching it counts.
    const double start = RealMilliseconds();
    ChildGame game;
    game.Enter();
    game.Do("draw 1");
    Report("from process start to the gym's first picture", RealMilliseconds() - start, "ms", 2000);
}

void MeasureMemory() {
    // Local, because `PeakMegabytes` sees this process and not its children.
    LocalGame game;
    game.Enter();
    game.Wait(20);
    game.Do("draw 30");
    Report("peak, after 20 s in the gym, drawing", PeakMegabytes(), "MB", 300);
}

const Topic startUp("Start-up", MeasureStartUp);
const Topic memory("Memory", MeasureMemory);

}  // namespace
