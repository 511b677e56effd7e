#include <algorithm>

#include "bench/bench.h"
#include "bench/reference_frame.h"
#include "play/player/played_game.h"

namespace {

constexpr int Frames = 41;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The game's frames and the reference take turns, so whatever else the machine does slows both.
void CompareWithReference(LocalGame& game, std::string_view place, double budget) {
    DrawStats stats = game->Draw();
    const ReferenceFrame reference;
    std::vector<double> gameTimes;
    std::vector<double> referenceTimes;
    for (int frame = 0; frame < Frames; ++frame) {
        const double start = RealMilliseconds();
        game->RunFrame();
        stats = game->Draw();
        const double between = RealMilliseconds();
        reference.Draw();
        gameTimes.push_back(between - start);
        referenceTimes.push_back(RealMilliseconds() - between);
    }
    Report(Format("{}: draw calls", place), stats.drawCalls, "", 250);
    Report(Format("{}: triangles", place), stats.triangles, "", 250'000);
    Report(Format("{}: a drawn frame", place), Median(gameTimes), "ms");
    Report(Format("{}: the reference frame", place), Median(referenceTimes), "ms");
    Report(Format("{}: their ratio", place), Median(gameTimes) / Median(referenceTimes), "x",
           budget);
}

void MeasureDrawing() {
    LocalGame game;
    game.Enter();
    CompareWithReference(game, "the first gym", 1.5);
}

const Topic drawing("Drawing", MeasureDrawing);

}  // namespace
