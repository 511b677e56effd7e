#pragma once

#include <string_view>

#include "town/kit/kit.h"

// What is sold on the sidewalk.

namespace Town {

/// A steel cart with a glass case of goods in that colour, and a word on its front.
void FoodCart(Kit& kit, Spot spot, std::string_view word, Color paint, Color goods);
/// Two baskets under a shoulder pole, and the conical hat of their owner.
void ShoulderPole(Kit& kit, Spot spot);
void FruitCrates(Kit& kit, Spot spot);
void FlowerBuckets(Kit& kit, Spot spot);
/// A great pot of broth on a charcoal stove.
void SoupPot(Kit& kit, Spot spot);
/// Boards of packets against a wall at +z.
void Shelves(Kit& kit, Spot spot, float width, int boards);
/// Standing side by side along x.
void Bottles(Kit& kit, Vec3 middle, int count);

}  // namespace Town
