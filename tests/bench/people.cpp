/*
 * Measures what a crowd of figures costs, from loading the models through painting and building to
 * animating. The steps share one process and their order counts. The analysis goes first, before
 * any other step has asked for the models, and the primitive figures go last, because `UseRig`
 * stays off once it is cleared.
 */
#include "bench/bench.h"
#include "character/chibi.h"
#include "character/painting.h"
#include "character/rig_data.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "play/player/player.h"

namespace {

constexpr int Crowd = 50;
constexpr int Frames = 1000;
// Counts the poses from zero up to `Swim`; one added after it would be left out of the
// measurement.
constexpr int PoseCount = static_cast<int>(Pose::Swim) + 1;

double MillisecondsOf(auto work) {
    const double start = RealMilliseconds();
    work();
    return RealMilliseconds() - start;
}

/// A look that no other number gives.
Look LookNumber(int n) {
    // The red of the shirt is what sets the looks apart, and it differs for each number of the
    // crowd. Number 7 has red 7/255, tattoo 2 and is female.
    return {.shirt = {n / 255.0f, 0.5f, 0.2f}, .tattoo = n % 5, .female = n % 2 == 1};
}

void MeasureAnalysis() {
    for (const bool female : {false, true}) {
        const double time = MillisecondsOf([&] {
            if (!Chibi::Data(female)) throw std::runtime_error("a model fails its analysis");
        });
        Report(Format("loading and analysing the {}", female ? "woman" : "man"), time, "ms", 150);
    }
}

void MeasurePainting() {
    const double time = MillisecondsOf([] {
        for (int n = 0; n < Crowd; ++n) {
            const Look look = LookNumber(n);
            // `paint` is called outright, so the timing covers the painting itself and not just
            // the making of the material.
            Chibi::BodyMat(Chibi::Data(look.female)->skin, look)->texture->paint();
        }
    });
    Report("painting one new look", time / Crowd, "ms", 10);
}

void MeasureFigures(std::string_view kind) {
    std::vector<Chibi*> figures;
    const double building = MillisecondsOf([&] {
        for (int n = 0; n < Crowd; ++n) figures.push_back(Chibi::Build(nullptr, LookNumber(n)));
    });
    Report(Format("building one {} figure", kind), building / Crowd, "ms");

    const std::int64_t allocationsBefore = Allocations();
    const double animating = MillisecondsOf([&] {
        for (int frame = 0; frame < Frames; ++frame) {
            // Advanced once a frame and not once a figure, so the whole crowd moves by the same
            // sixtieth of a second.
            Time::Advance(1.0 / 60);
            for (int n = 0; n < Crowd; ++n) {
                // A figure keeps one pose throughout, and the crowd is spread over all of them.
                figures[n]->Animate(static_cast<Pose>(n % PoseCount), Time::Delta());
            }
        }
    });
    const std::int64_t allocations = Allocations() - allocationsBefore;
    // From milliseconds for all the calls to microseconds for one: 500 ms over 1000 frames of 50
    // figures is 10 us.
    Report(Format("animating one {} figure", kind), animating * 1000 / Frames / Crowd, "us");
    // With a budget of zero, a single allocation on this thread is already over.
    Report("allocations while animating", allocations, "", 0);
}

void MeasurePeople() {
    MeasureAnalysis();
    MeasurePainting();
    MeasureFigures("rigged");
    Chibi::UseRig = false;
    MeasureFigures("primitive");
}

const Topic people("People", MeasurePeople);

}  // namespace
