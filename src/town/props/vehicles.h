#pragma once

#include "town/kit/kit.h"

namespace Town {

/// Parked on its stand.
void Scooter(Kit& kit, Spot spot, Color paint);
/// The pedal rickshaw, with its passenger's seat in front.
void Cyclo(Kit& kit, Spot spot);
/// A wooden river boat with an eye on its bow, lying along x.
void Sampan(Kit& kit, Spot spot, Color cargo);

// The cars that drive by. They are 4.6 m long, head along +z, and stay low enough for the camera to
// look over them.

void Taxi(Kit& kit);
void Hatchback(Kit& kit);
void FruitTruck(Kit& kit);

}  // namespace Town
