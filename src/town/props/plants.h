#pragma once

#include "town/kit/kit.h"

namespace Town {

/// The blossom of the flame tree, the apricot and the bougainvillea.
inline constexpr Color FlameBlossom = "#ff5436"_rgb;
inline constexpr Color ApricotBlossom = "#ffd93b"_rgb;
inline constexpr Color PaperFlower = "#f2459b"_rgb;

/// About 6 m tall at a scale of 1, with the whitewashed foot of a city tree.
void Tree(Kit& kit, Spot spot, float scale = 1, Color crown = Leaf);
void DistantTree(Kit& kit, Spot spot, float scale, Color crown);
void Palm(Kit& kit, Spot spot, float scale = 1);
void Bamboo(Kit& kit, Spot spot);
/// Dotted with flowers of that colour.
void Bush(Kit& kit, Vec3 center, float radius, Color flowers);
/// Fills the area, which runs along x or along z.
void Hedge(Kit& kit, Area area);
/// A row of bushes in a low box.
void Planter(Kit& kit, Area area, Paint box, Color flowers);
void FlowerBed(Kit& kit, Spot spot, float radius);
void PottedPalm(Kit& kit, Spot spot, Color pot = White);
/// The fruiting tree that every doorway has for the new year.
void Kumquat(Kit& kit, Spot spot);
void Lotus(Kit& kit, Spot spot);

}  // namespace Town
