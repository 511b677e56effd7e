#pragma once

#include "town/kit/kit.h"

// Pictures painted flat, facing -z.

namespace Town {

/// 7.6 m by 3.8 m, on a wall behind the centre's z. A few scenes take turns.
void Mural(Kit& kit, Vec3 center, int turn);
/// The sun on the head of a bronze drum, in its rings.
void DrumFace(Kit& kit, Vec3 center, float radius, Color ground, Color line);
/// A straight stroke of a picture.
void Stroke(Kit& kit, Vec3 from, Vec3 to, float width, Paint paint);

}  // namespace Town
