#pragma once

#include "town/kit/kit.h"

// Pictures painted flat, facing -z.

namespace Town {

/// One of a few scenes, 7.6 m by 3.8 m, on a wall behind the centre's z.
void Mural(Kit& kit, Vec3 center);
/// The sun on the head of a bronze drum, in its rings.
void DrumFace(Kit& kit, Vec3 center, float radius, Color ground, Color line);
/// A straight stroke of a picture.
void Stroke(Kit& kit, Vec3 from, Vec3 to, float width, Paint paint);

}  // namespace Town
