#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/core/math.h"

inline void PrintTo(Vec3 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

/// A point or a direction within a millimetre of the expected one.
MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 0.001f;
}
