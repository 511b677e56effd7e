/*
 * Builds counters, a clothes rack and lift doors out of Kit primitives. A builder opens a local
 * frame with At or Turned and holds the result in a variable, so that the frame lasts until the
 * end of the scope; -z is the front. ReceptionDesk and DrinksBar first call Counter, whose frames
 * are gone by the time it returns, and so open the same spot again to set things on top.
 */
#include "town/props/counters.h"

#include "town/props/furniture.h"
#include "town/props/gear.h"
#include "town/props/stalls.h"

namespace Town {
namespace {

// The upper face of the finished slab, which starts at 1.13 and is 0.12 thick. Whatever stands on
// a counter starts from this height.
constexpr float CounterTop = 1.25f;

void LuckyCat(Kit& kit, Vec3 foot) {
    const auto here = kit.Turned(foot, {});
    kit.Blob({0, 0.16f, 0}, {0.17f, 0.2f, 0.15f}, Gold);
    kit.Ball({0, 0.42f, 0}, 0.15f, Gold);
    kit.Dot({0, 0.2f, -0.16f}, 0.07f, Red);
    kit.Rod({0.16f, 0.25f, -0.04f}, {0.23f, 0.5f, -0.08f}, 0.05f, Gold);
    for (const float side : Sides)
        kit.Lathe({side * 0.08f, 0.52f, 0}, {{0.06f, 0}, {0, 0.12f}}, Red, 4);
}

}  // namespace

void Counter(Kit& kit, Spot spot, std::string_view word, const Fittings& fittings) {
    const auto here = kit.At(spot);
    kit.Box({}, {2.9f, CounterTop - 0.1f, 0.9f}, fittings.body);
    kit.Soft({0, CounterTop - 0.12f, 0}, {3.15f, 0.12f, 1.1f}, fittings.top, 0.05f);
    Signboard(kit, {0, 0.62f, -0.42f}, {2.3f, 0.66f}, {word, {}, fittings.accent});
    kit.Block(Area::Around(3, 1));

    // Turned round to dress the far side. The body ends at z 0.45, so 0.47 leaves the panels just
    // clear of it.
    const auto back = kit.At({0, 0.47f, North});
    for (const float x : {-0.92f, 0.0f, 0.92f}) {
        kit.Panel({x, 0.6f, 0}, {0.8f, 0.8f}, fittings.accent);
        kit.Panel({x, 0.85f, -0.01f}, {0.3f, 0.06f}, White);
    }
}

void ReceptionDesk(Kit& kit, Spot spot, const Fittings& fittings) {
    Counter(kit, spot, "LỄ TÂN", fittings);
    const auto here = kit.At(spot);
    kit.Box({-0.8f, CounterTop, 0.15f}, {0.14f, 0.25f, 0.1f}, Ink);
    kit.Soft({-0.8f, CounterTop + 0.15f, 0.08f}, {0.85f, 0.55f, 0.07f}, Ink, 0.03f);
    kit.Panel({-0.8f, CounterTop + 0.43f, 0.03f}, {0.73f, 0.43f}, Glowing(Pane));
    kit.Box({0.1f, CounterTop, -0.15f}, {0.5f, 0.06f, 0.36f}, fittings.accent);
    LuckyCat(kit, {1, CounterTop, 0});
}

void DrinksBar(Kit& kit, Spot spot, std::string_view word, const Fittings& fittings) {
    Counter(kit, spot, word, fittings);
    const auto here = kit.At(spot);
    Bottles(kit, {-0.7f, CounterTop, -0.15f}, 5);
    for (int i = 0; i < 2; ++i) {
        kit.Drum({0.55f + i * 0.52f, CounterTop, 0}, 0.21f, 0.42f, i ? Purple : Orange);
        kit.Drum({0.55f + i * 0.52f, CounterTop + 0.42f, 0}, 0.17f, 0.09f, Ink);
    }
    kit.Soft({0, 0, 1.1f}, {2.7f, 2.6f, 0.6f}, fittings.accent);
    kit.Panel({0, 1.6f, 0.78f}, {2.4f, 1.7f}, Glowing("#d8f0f5"_rgb * 0.85f));
    kit.Box({0, 1.85f, 0.68f}, {2.4f, 0.05f, 0.26f}, White);
    Bottles(kit, {0, 1.9f, 0.66f}, 8);
    // Counter has blocked its own footprint only. This adds the fridge, which ends at z 1.1 + 0.3
    // = 1.4, and closes the aisle between the two.
    kit.Block({-1.35f, 0, 1.35f, 1.4f});

    const auto back = kit.At({0, 1.42f, North});
    Emblem(kit, {0, 1.5f, 0}, 0.8f, White, fittings.accent);
}

void Shirt(Kit& kit, Vec3 collar, Color color) {
    const auto here = kit.Turned(collar, {});
    kit.Box({0, -0.9f, 0}, {0.56f, 0.9f, 0.08f}, color);
    kit.Star({0, -0.36f, -0.05f}, 0.15f, White);
    for (const float side : Sides) {
        kit.Sheet({{side * 0.28f, 0, 0},
                   {side * 0.55f, -0.2f, 0},
                   {side * 0.42f, -0.4f, 0},
                   {side * 0.28f, -0.32f, 0}},
                  color);
    }
}

void ClothesRack(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Block(Area::Around(2.8f, 0.7f));
    kit.Pipe({{-1.35f, 0, 0}, {-1.35f, 2, 0}, {1.35f, 2, 0}, {1.35f, 0, 0}}, 0.05f, Gold);
    for (const float side : Sides) kit.Box({side * 1.35f, 0, 0}, {0.12f, 0.08f, 0.8f}, Ink);
    const int firstColor = kit.Roll(8);
    for (int i = 0; i < 5; ++i) {
        // Hooks sit 0.48 apart from -0.96 to 0.96 on the rail at height 2. The turn of 38 degrees
        // sets the shirts at a slant to the rail.
        const auto hanger = kit.Turned({i * 0.48f - 0.96f, 2, 0}, {0, 38, 0});
        kit.Pipe({{}, {0, -0.2f, 0}}, 0.02f, Steel);
        Shirt(kit, {0, -0.18f, 0}, Bright(firstColor + i));
    }
}

void ElevatorDoors(Kit& kit, Spot spot, std::string_view legend) {
    const auto here = kit.At(spot);
    kit.Box({0, 0, -0.1f}, {2.9f, 3.4f, 0.2f}, Gold);
    kit.Panel({0, 1.55f, -0.21f}, {2.4f, 3.1f}, Ink);
    for (const float side : Sides) {
        // The leaves' inner edges are at 0.59 - 0.565 = 0.025, so a dark seam 0.05 wide shows
        // between them. The same loop sets the two call buttons, at heights 1.37 and 1.63.
        kit.Panel({side * 0.59f, 1.53f, -0.23f}, {1.13f, 3.02f}, Glossy(White));
        kit.Dot({1.75f, 1.5f + side * 0.13f, -0.1f}, 0.08f, Glowing(Orange));
    }
    kit.Box({1.75f, 1.2f, -0.04f}, {0.3f, 0.6f, 0.08f}, Ink);
    Signboard(kit, {0, 3.8f, 0}, {2.9f, 0.65f}, {legend, {}, Ink, Gold});
    kit.Ground({-1.3f, -2.2f, 1.3f, 0}, Orange, 4);
}

}  // namespace Town
