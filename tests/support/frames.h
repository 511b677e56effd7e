#pragma once

#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/scene/scene.h"

/// Steps the scene alone, sixty frames a second, with no input and no canvas.
inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
        Time::Advance(1.0 / 60);
        Scene::Step();
    }
}

inline void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * 60));
}
