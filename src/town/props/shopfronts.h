#pragma once

#include "town/kit/kit.h"

// The ground floors of tube houses, of the given size and with their fronts on the origin.

namespace Town {

/// The town's trades take turns.
void Shopfront(Kit& kit, Vec3 size, Color wall, int turn);
void HomeFront(Kit& kit, Vec3 size, Color wall, Color joinery);

}  // namespace Town
