#pragma once

#include <string_view>

#include "town/props/machines.h"

// What lies about a gym and is not for the player to use.

namespace Town {

void DumbbellRack(Kit& kit, Spot spot, const Livery& livery);
/// Left lying on the floor, where people step over them.
void StrayWeights(Kit& kit, Spot spot, const Livery& livery);
/// A row of four, from light to heavy.
void Kettlebells(Kit& kit, Spot spot);
void PlateStack(Kit& kit, Spot spot, const Livery& livery);
void GymBalls(Kit& kit, Spot spot);
void Tyres(Kit& kit, Spot spot);
void PunchBag(Kit& kit, Spot spot);
void Lockers(Kit& kit, Spot spot, int columns, Color color);
void WaterCooler(Kit& kit, Spot spot);
void StandingFan(Kit& kit, Spot spot);
void Speaker(Kit& kit, Spot spot);
void TowelShelf(Kit& kit, Spot spot);

// These hang on a wall that is behind the point's z.

/// A strongman above a slogan.
void Poster(Kit& kit, Vec3 center, Color color, std::string_view slogan);
void WallClock(Kit& kit, Vec3 center);
/// The game's mark: a dumbbell on a round plate.
void Emblem(Kit& kit, Vec3 center, float radius, Paint plate, Paint mark);

}  // namespace Town
