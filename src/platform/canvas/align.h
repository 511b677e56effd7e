#pragma once

#include "platform/core/math.h"

/// Where something sits in a box that is larger than it.
enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies to the left of it (x) and above it (y).
constexpr Vec2 SpareBefore(Align align) {
    const int index = static_cast<int>(align);
    const int row = index / 3;
    return {static_cast<float>(index % 3) / 2, static_cast<float>(row) / 2};
}
