#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/routine.h"

/// What a frame looked like. Rows run from the bottom up.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    /// The bytes of an opaque PNG file.
    std::string ToPng() const;

    /// Has this frame captured once it is drawn, and ends in the next one:
    ///
    ///     Screenshot shot;
    ///     co_await Screenshot::Capture(&shot);
    ///
    /// It stays empty when there is nothing to draw with.
    static Routine Capture(Screenshot* into);

    /// For whoever draws: a routine is waiting for this frame.
    static bool Wanted();
    static void Deliver(Screenshot shot);
};
