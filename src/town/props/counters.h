#pragma once

#include <string_view>

#include "town/kit/kit.h"

namespace Town {

/// The colours of a gym's or a shop's fittings.
struct Fittings {
    Paint body;
    Color top;
    Color accent;
};

/// With a word on its front, 3 m wide.
void Counter(Kit& kit, Spot spot, std::string_view word, const Fittings& fittings);
/// A counter with a screen, a ledger and the cat that waves customers in.
void ReceptionDesk(Kit& kit, Spot spot, const Fittings& fittings);
/// A counter with bottles, tubs of powder and a lit fridge behind.
void DrinksBar(Kit& kit, Spot spot, std::string_view word, const Fittings& fittings);
/// Hanging from that point, flat to the viewer.
void Shirt(Kit& kit, Vec3 collar, Color color);
void ClothesRack(Kit& kit, Spot spot);
/// Steel doors in a portal, on a wall behind the spot's z.
void ElevatorDoors(Kit& kit, Spot spot, std::string_view legend);

}  // namespace Town
