/*
 * Builds the rooftop gym on a layer and at an origin of its own, apart from the street.
 * BuildRooftop makes the root object and a Gym on it, then Roof, Penthouse, Lights and Lounge draw
 * through the gym's kit around the middle of the deck, and BuildSunset adds to the same root. The
 * elevator in Penthouse is the counterpart of the one in sky_tower.cpp: each names the other end
 * as its target.
 */
#include "town/gym.h"
#include "town/places/places.h"
#include "town/places/sunset.h"
#include "town/plan.h"
#include "town/props/counters.h"
#include "town/props/furniture.h"
#include "town/props/gear.h"
#include "town/props/houses.h"
#include "town/props/plants.h"

// The top of the Sky Tower: a deck under strings of lights, with the city far below.

namespace Town {
namespace {

using enum MType;

constexpr Color Plum = "#4b2f7a"_rgb;
constexpr Color Neon = "#ff5fb0"_rgb;
constexpr Livery WhiteAndRose{.frame = White, .accent = "#ff5d8f"_rgb, .pad = Plum, .plates = Gold};
constexpr Fittings BarFittings{White, Gold, Plum};
constexpr Paint Boards{"#f2c28e"_rgb, Surface::Planks};
constexpr Paint Turf{"#7fd66f"_rgb, Surface::Lawn};
constexpr Paint Mat{"#7561b3"_rgb, Surface::Grain};
// Keep it centred on 0: Roof finds the north and east edges by turning the south and west ones
// about the middle.
constexpr Area Deck{-11.5f, -9, 11.5f, 9};
constexpr float MastHeight = 5;

// Row by row from the south.
// clang-format off
constexpr Station Stations[] = {
    {Run, {-9.6f, -1.4f}, 1}, {Run, {-7.1f, -1.4f}}, {Run, {-4.6f, -1.4f}}, {Bike, {-2.2f, -1}},
    {Bike, {2.4f, -1}}, {Bike, {4.6f, -1}, 2}, {Run, {7, -1.4f}}, {Bench, {9.6f, -1, North}, 3},

    {Squat, {-3, 4}}, {Bench, {0, 4.6f}}, {Pull, {3.8f, 4.2f}}, {Squat, {7.4f, 4}},
};
// clang-format on

void Roof(Kit& kit) {
    kit.Ground({Deck.west, Deck.south, Deck.east, -3.6f}, {"#fbe9dc"_rgb, Surface::Tiles});
    kit.Ground({Deck.west, -3.6f, Deck.east, 2.4f}, Boards);
    kit.Ground({Deck.west, 2.4f, Deck.east, Deck.north}, Turf);
    for (const float z : {-3.6f, 2.4f})
        kit.Ground(Area::At(0, z, Deck.Width(), 0.1f), Glowing(Lamplight), 1);

    for (int edge = 0; edge < 4; ++edge) {
        const float half = edge % 2 ? Deck.north : Deck.east;
        // Turn first, then move out, so that the move follows the turned axis. Edge 0 goes 9 south
        // with a rail of half length 11.5; edge 1 turns 90 degrees and goes 11.5 out, with a half
        // length of 9. In this frame negative z points away from the deck.
        const auto turned = kit.At({.yaw = edge * 90.0f});
        const auto outside = kit.At({0, edge % 2 ? Deck.west : Deck.south});
        GlassRail(kit, {-half, 0, 0}, {half, 0, 0}, White);
        kit.Block(Area::Around(half * 2, 0.2f));
        kit.Box({0, -0.7f, -0.3f}, {half * 2 + 1.2f, 0.8f, 0.6f}, White);
        kit.Panel({0, -0.3f, -0.62f}, {half * 2 + 1.2f, 0.16f}, Glowing(Neon));
        // CityLevel is below 0, hence the minus in the height: the wall hangs from the deck down
        // to the city.
        kit.Panel({0, CityLevel / 2, 0}, {half * 2, -CityLevel}, "#6f7fc4"_rgb);
        for (float y = -2; y > CityLevel; y -= 2) {
            kit.Panel({0, y, -0.05f}, {half * 2 - 1, 0.9f}, Glowing("#e9a58f"_rgb));
        }
    }

    // In the flat frame negative z points up, so -0.004 lifts the emblem just clear of the gold
    // disc, which shows as a rim 0.1 wide.
    const auto flat = kit.Flat({0, -0.9f}, 2);
    kit.Dot({}, 1.2f, Gold);
    Emblem(kit, {0, 0, -0.004f}, 1.1f, Plum, Gold);
}

/// The head of the elevator's shaft, with the mirror on its front wall.
void Penthouse(Gym& gym) {
    constexpr Area Walls{Deck.west, 6.8f, -3.6f, Deck.north};
    Kit& kit = gym.kit;
    Wall(kit, Walls, 4.4f, Plum, White);
    const Spot doors{-9.4f, Walls.south};
    ElevatorDoors(kit, doors, "XUỐNG PHỐ");
    // Must match the name by which the street is known, just as the lobby's elevator targets
    // TowerLot.id, the id this gym is built with.
    Tappable(kit, doors, Interactable::Kind::Elevator, {3, 3.4f, 0.6f}, 1.4f).target = "street";
    gym.Mirror({-5.5f, Walls.south - 0.1f}, 3, Gold);
    kit.Text({-5.5f, 3.75f, Walls.south - 0.03f}, {3.2f, 0.8f}, "TẦNG 40", Gold);
    WaterTank(kit, {-8, 4.5f, 8});
    for (const float x : {-5.8f, -4.7f}) AirConditioner(kit, {x, 4.54f, 8});
    kit.Lathe({-10.5f, 4.5f, 8}, {{0.14f, 0}, {0.04f, 3.4f}}, White);
    // The aerial ends at 4.5 + 3.4 = 7.9, inside the lamp, which spans 7.82 to 8.18.
    kit.Ball({-10.5f, 8, 8}, 0.18f, Glowing(Red));
}

void Lights(Gym& gym) {
    Kit& kit = gym.kit;
    // Listed in the order in which the lights are strung, from the west side round the north to
    // the east; the south stays open. The heights are those of the tops.
    const Vec3 masts[] = {{-11.2f, MastHeight, -2},  {-11.2f, MastHeight, 6.6f},
                          {-3.2f, MastHeight, 8.7f}, {3.2f, MastHeight, 8.7f},
                          {11.2f, MastHeight, 8.7f}, {11.2f, MastHeight, -2}};
    for (const Vec3& mast : masts) {
        kit.Drum(mast.Flat(), 0.08f, MastHeight, White);
        // Reads the mast before this one in the array, so the loop variable must stay a reference,
        // and the first mast is skipped. Six masts give five strings.
        if (&mast != masts) Garland(kit, (&mast)[-1], mast, Trim::Bulbs, 0.7f);
    }
    kit.Soft({0, 0, 8.6f}, {6.2f, 0.5f, 0.5f}, White);
    kit.Box({0, 0.5f, 8.65f}, {6, 1.25f, 0.16f}, Glowing(Neon));
    // Smaller than the glowing box by 0.16 each way, which leaves a neon border 0.08 wide.
    kit.Panel({0, 1.12f, 8.55f}, {5.84f, 1.09f}, Plum);
    kit.Text({0, 1.12f, 8.52f}, {5.6f, 1}, gym.Name(), White);
    kit.Block(Area::At(0, 8.6f, 6.2f, 0.5f));
}

void Lounge(Gym& gym) {
    Kit& kit = gym.kit;
    const Spot desk{-4.6f, -5.2f};
    ReceptionDesk(kit, desk, BarFittings);
    gym.Reception(desk);

    const Spot bar{9.7f, -6, West};
    DrinksBar(kit, bar, "SKY BAR", BarFittings);
    gym.Drinks(bar);

    Sofa(kit, {4.6f, -4.9f}, Neon);
    Sofa(kit, {-10.5f, -6.2f, East}, Plum);
    Lounger(kit, {5.6f, 7.4f, North}, Neon);
    Lounger(kit, {7.2f, 7.4f, North}, Gold);
    Palm(kit, {10.2f, 7.8f, North}, 0.9f);
    kit.Drum({10.2f, 0, 7.8f}, 0.65f, 0.6f, White);
    kit.Block(Area::At(10.2f, 7.8f, 1.2f, 1.2f));
    DumbbellRack(kit, {10.6f, 3.8f, West}, WhiteAndRose);
    for (const float side : Sides) {
        Planter(kit, Area::At(side * 6, -8.4f, 5, 0.8f), White, PaperFlower);
        PottedPalm(kit, {side * 2.5f, -4.6f}, Gold);
    }
    PottedPalm(kit, {3.9f, 8.2f});
    // Only in the east: it fills x 8.8 to 11.2, beyond the planter that ends at 8.5.
    Planter(kit, Area::At(10, -8.4f, 2.4f, 0.8f), White, PaperFlower);
    GymBalls(kit, {-10.2f, 3.2f});
}

}  // namespace

void BuildRooftop() {
    // Kept by reference because the sunset is built on it too, after the gym.
    Object& root = NewPlace("San thuong", RooftopOrigin, RooftopLayer);
    Gym gym(root, TowerLot.id, SunsetHaze, WhiteAndRose);
    // The last area is the deck drawn in by 2, so x from -9.5 to 9.5 and z from -7 to 7.
    gym.Zone(Deck, {0, 1.2f, North}, Deck.Grown(-2));
    gym.Machines(Mat, Stations);
    Roof(gym.kit);
    Penthouse(gym);
    Lights(gym);
    Lounge(gym);
    BuildSunset(root);
}

}  // namespace Town
