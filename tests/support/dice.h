#pragma once

#include <iterator>

#include "platform/core/lists.h"
#include "platform/core/random.h"

/// A test's own chance, which leaves the game's alone.
class Dice : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    bool OneIn(int chances) { return Next(chances) == 0; }
    float Between(float low, float high) { return Lerp(low, high, NextFloat()); }

    /// One entry of a list that is not empty.
    const auto& Pick(const auto& list) { return std::begin(list)[Next(Count(list))]; }

    /// As `Pick`, with each entry as likely as its weight says.
    const auto& Pick(const auto& list, auto weightOf) {
        double left = 0;
        for (const auto& entry : list) left += weightOf(entry);
        left *= NextDouble();
        for (const auto& entry : list) {
            left -= weightOf(entry);
            if (left < 0) return entry;
        }
        return *std::begin(list);
    }
};
