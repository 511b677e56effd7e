#pragma once

#include "town/props/machines.h"
#include "world/studio.h"

namespace Town {

/// The floor that a studio takes, around its middle.
inline constexpr Area StudioFloor = Area::Around(9.4f, 7.6f);

/// A class's room on open floor: a stage for the instructor on its north side, and before it eight
/// places, each with the bike or the mat that the class needs. Its door is on the south side.
Studio& AddStudio(Kit& kit, Spot spot, ClassKind kind, Color color);

}  // namespace Town
