#pragma once

#include <map>
#include <vector>

#include "platform/core/random.h"

/// Draws a lot for each candidate in turn and returns those with the lowest, lowest first and
/// equal ones in their old order. The same seed gives the same choice on every device.
template <class T>
std::vector<T> DrawLots(const std::vector<T>& candidates, int seed, std::size_t count) {
    SeededRandom random(seed);
    std::multimap<int, T> byLot;
    for (const T& candidate : candidates) byLot.emplace(random.Next(), candidate);

    std::vector<T> chosen;
    for (const auto& [lot, candidate] : byLot) {
        if (chosen.size() < count) chosen.push_back(candidate);
    }
    return chosen;
}
