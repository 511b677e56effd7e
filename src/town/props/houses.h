#pragma once

#include "town/kit/kit.h"

namespace Town {

inline constexpr float HouseDepth = 9;
inline constexpr float BalconyDepth = 0.85f;
inline constexpr Color RoofTile = "#d95f3b"_rgb;

enum class GroundFloor { Shop, Home };

/// How many houses a row of that length has.
int HousesIn(float length);

/// Narrow tube houses wall to wall, running that far along +x from the spot, with their fronts on
/// its z. Each has its own colour, height and clutter; shops spill 2 m onto the sidewalk.
/// `firstTrade` is the turn of the first shop among the town's trades; the next turn is returned.
int HouseRow(Kit& kit, Spot spot, float length, GroundFloor use, int firstTrade = 0);

/// The floors above a ground floor of that height, with their roof, for a front on the origin.
void UpperFloors(Kit& kit, Vec3 size, int floors, Color wall);

/// Plain houses for the middle distance, wall to wall, running that far along +x from the spot and
/// back from its z.
void TenementRow(Kit& kit, Spot spot, float length, int mostFloors);
/// An office tower with bands of glass.
void Highrise(Kit& kit, Vec3 foot, Vec3 size, Color color, float floorHeight);

/// Tiles over that area, with the ridge along x.
void TiledRoof(Kit& kit, Area area, float eaves, float rise, Color gable, Color tiles = RoofTile);
/// Glass between open shutters, on a wall behind its z.
void ShutteredWindow(Kit& kit, Vec3 center, Vec2 size, Color shutters);
void AirConditioner(Kit& kit, Vec3 foot);
void WaterTank(Kit& kit, Vec3 foot);

}  // namespace Town
