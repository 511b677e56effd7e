/*
 * Builds one gym place in the coordinates of its lot, with x running east and z north from the
 * street. BuildPremium makes the Gym, and the helpers then draw through its kit; Shell and
 * Amenities take the Gym itself, since they also need its name and its calls for services. A value
 * held from kit.At or kit.Flat moves the frame for the rest of its scope, which lets Pool, Sauna
 * and the walls be written around an origin of their own. Ripples counts on being called inside
 * Pool's frame.
 */
#include "platform/scene/shapes.h"
#include "town/gym.h"
#include "town/places/places.h"
#include "town/plan.h"
#include "town/props/counters.h"
#include "town/props/furniture.h"
#include "town/props/gear.h"
#include "town/props/murals.h"
#include "town/props/plants.h"

// The club: black and gold machines around a pool, in wood, stone and glass.

namespace Town {
namespace {

using enum MType;
using Kind = Interactable::Kind;

constexpr Color Sky = "#d5ecec"_rgb;
constexpr Color Jade = "#14695c"_rgb;
// Goes to the Gym and to the dumbbell racks in Poolside, so a change here keeps the two matching.
constexpr Livery BlackAndGold{.frame = Ink, .accent = Gold, .pad = "#b9743f"_rgb, .plates = White};
constexpr Fittings ClubFittings{{Wood, Surface::Planks}, White, Jade};
constexpr Paint Marble{"#fff1da"_rgb, Surface::Tiles};
constexpr Paint Teak{"#eab678"_rgb, Surface::Planks};
constexpr Paint Mat{"#3f9484"_rgb, Surface::Grain};
// Starts 2 in from the front of the lot, because street.cpp paves that strip as its Forecourt.
constexpr Area Hall{-PremiumLot.halfWidth, 2, PremiumLot.halfWidth, PremiumLot.depth};
// The back wall and its slats use this; the side walls stand only 4.6 high.
constexpr float WallHeight = 7;

/// Swimmers lie at height 0, so the pool is built up from the floor.
constexpr Area Water = Area::Around(6.6f, 6.2f);
// Must stay below the rim, whose tops are at 0.55 and 0.56, or the water would stand over its
// edge.
constexpr float WaterLevel = 0.42f;
// Laid outside Water, so widening the rim leaves the swimming area as it is.
constexpr float RimWidth = 0.45f;
/// A swimmer's head is well ahead of their feet, which keep this far from the rim.
constexpr float Shallows = 0.9f;

// Row by row from the south.
// clang-format off
constexpr Station Stations[] = {
    {Run, {-10.4f, 9.2f}, 1}, {Run, {-7.8f, 9.2f}}, {Run, {-5.2f, 9.2f}}, {Run, {-2.6f, 9.2f}},
    {Bike, {2.5f, 9.6f}}, {Bike, {4.8f, 9.6f}}, {Bike, {7.1f, 9.6f}}, {Bike, {9.4f, 9.6f}, 2},

    {Bench, {-6.6f, 15.6f}}, {Bench, {-10.6f, 15.6f}},
    {Bench, {6.2f, 15.6f}}, {Bench, {10, 15.6f}, 3},

    {Squat, {-6.6f, 20.4f}}, {Pull, {-10.4f, 20.4f}},
    {Squat, {6.6f, 20.4f}}, {Pull, {10.4f, 20.4f}},

    {Squat, {-7, 25.4f}},
};
// clang-format on

void Ripples(Kit& kit) {
    const auto surface = kit.At({.y = WaterLevel});
    for (int i = 0; i < 26; ++i) {
        // The centres keep 0.5 from the water's edge. The widest mark, 0.8, reaches 0.4 to either
        // side, so no ripple runs into the rim.
        const Area within = Water.Grown(-0.5f);
        kit.Ground(Area::At(kit.Range(within.west, within.east),
                            kit.Range(within.south, within.north), kit.Range(0.3f, 0.8f), 0.06f),
                   {White.WithAlpha(0.6f), Surface::Glass}, 2);
    }
    // The profile stays clear of the axis, from radius 0.28 to 0.62, so turning it gives a ring
    // with a hole. Its lowest points lie 0.05 under the water, which hides the small gap between
    // the first and the last.
    kit.Lathe({2.5f, 0, 2.3f},
              {{0.45f, -0.05f}, {0.62f, 0.08f}, {0.45f, 0.22f}, {0.28f, 0.08f}, {0.4f, -0.05f}},
              Pink);
}

void Pool(Kit& kit, Spot spot) {
    constexpr Paint Clear{"#35d0ee88"_rgb, Surface::Glass};
    const Area rim = Water.Grown(RimWidth);
    Object& pool =
        *Tappable(kit, spot, Kind::Pool, {rim.Width(), 0.6f, rim.Depth()}, rim.north + 1).object;
    // The middle of the water, 4.8 by 4.4, is a mesh of its own under the pool's object. The
    // strips drawn below fill the 0.9 that is left on each side.
    const Area deep = Water.Grown(-Shallows);
    // A quad stands upright, so it is turned 90 degrees about x to lie flat; the depth therefore
    // goes in the y of its scale. Its position counts from the pool's object, not from the kit's
    // frame.
    CreateMeshObject("Nuoc", &pool, MeshOf(Shape::Quad),
                     Share({.color = Clear.color, .smoothness = 0.9f, .transparent = true}),
                     {Vec3::Up * WaterLevel, {deep.Width(), deep.Depth(), 1}, {90, 0, 0}})
        ->layer = pool.layer;

    const auto here = kit.At(spot);
    kit.Block(rim);
    kit.Ground(Water, {"#4fc3ee"_rgb, Surface::Tiles}, 3);
    for (const float side : Sides) {
        // These run the full depth and the next pair the full width, so they overlap at the
        // corners. The 0.01 between their heights keeps the two top faces from lying in one plane
        // and flickering.
        kit.Soft({side * (rim.east - RimWidth / 2), 0, 0}, {RimWidth, 0.55f, rim.Depth()}, White);
        kit.Soft({0, 0, side * (rim.north - RimWidth / 2)}, {rim.Width(), 0.56f, RimWidth}, White);
        kit.Ground(Area::At(side * 1.1f, 0, 0.2f, Water.Depth() - 1.4f), Blue, 5);
        kit.Pipe({{side * 0.5f, 0, rim.south - 0.1f},
                  {side * 0.5f, 1.1f, rim.south},
                  {side * 0.5f, 1.1f, Water.south + 0.1f},
                  {side * 0.5f, 0, Water.south + 0.3f}},
                 0.05f, Steel);

        // Raised only now, after the floor lines and the ladder, which are measured from the
        // ground. The lift ends with each pass of the loop, so Ripples adds its own.
        const auto surface = kit.At({.y = WaterLevel});
        // The side strips take the full depth, from x 2.4 to 3.3, and the end strips only the 4.8
        // between them. Nothing overlaps, as doubled transparent paint would show as darker
        // corners.
        kit.Ground(Area::At(side * (Water.east - Shallows / 2), 0, Shallows, Water.Depth()), Clear);
        kit.Ground(Area::At(0, side * (Water.north - Shallows / 2), Water.Width() - 2 * Shallows,
                            Shallows),
                   Clear);
    }
    Ripples(kit);
}

/// An open cabin; its user stands on the duckboard, before the stove.
void Sauna(Kit& kit, Spot spot) {
    constexpr Paint Cedar{"#f0ae68"_rgb, Surface::Planks};
    Tappable(kit, spot, Kind::Sauna, {4.6f, 3, 2.6f}, 1.5f);
    const auto here = kit.At(spot);
    kit.Ground({-2.4f, -2.6f, 2.4f, 1.5f}, {"#ffd9a0"_rgb, Surface::Planks}, 2);
    kit.Box({0, 0, 1.4f}, {4.8f, 3.3f, 0.2f}, Cedar);
    kit.Box({0, 3.2f, 0.6f}, {5.1f, 0.25f, 2.1f}, DarkWood);
    // The back wall's face is at z 1.28 + 0.02, so the light sits just before it and the slats, at
    // 1.26, just before the light.
    kit.Panel({0, 1.75f, 1.28f}, {4.4f, 1.2f}, Glowing("#ffd27a"_rgb));
    Signboard(kit, {0, 3.45f, -0.45f}, {3, 0.75f}, {"XÔNG HƠI", {}, Jade, Gold});
    for (int i = 0; i < 9; ++i)
        kit.Panel({i * 0.48f - 1.92f, 1.75f, 1.26f}, {0.16f, 1.2f}, DarkWood);
    kit.Box({0, 0, 0.9f}, {4.4f, 1.1f, 0.8f}, Cedar);
    for (const float side : Sides) {
        kit.Box({side * 2.3f, 0, 0.5f}, {0.2f, 3.2f, 1.7f}, Cedar);
        kit.Box({side * 1.5f, 0, 0.1f}, {1.4f, 0.55f, 0.8f}, Cedar);
        kit.Wheel({side * 1.5f, 1.22f, 0.8f}, 0.12f, 0.6f, White);
    }
    kit.Drum({}, 0.48f, 0.7f, Ink);
    // Narrower than the black drum but 0.04 taller, so only a glowing disc shows at the top, under
    // the stones.
    kit.Drum({}, 0.4f, 0.74f, Glowing(Orange));
    for (int i = 0; i < 5; ++i)
        kit.Ball(Quat::Yaw(i * 72.0f) * Vec3{0, 0.8f, 0.25f}, 0.16f, Stone * 0.7f);
    kit.Lathe({1.3f, 0.55f, 0}, {{0.18f, 0}, {0.24f, 0.34f}, {0, 0.3f}}, DarkWood);
    // Stops at z -0.4, leaving the front of the duckboard, from -2.6, free for the user to stand
    // on.
    kit.Block({-2.4f, -0.4f, 2.4f, 1.5f});
}

void Floors(Kit& kit) {
    kit.Ground({Hall.west, Hall.south, Hall.east, 7.5f}, Marble);
    kit.Ground({Hall.west, 7.5f, Hall.east, 12.4f}, Teak);
    kit.Ground({-4.8f, 12.4f, 4.8f, 24}, {"#d5f0e6"_rgb, Surface::FlowerTiles});
    kit.Ground({Hall.west, 24, Hall.east, Hall.north}, Marble);
    kit.Ground({-1.3f, 0, 1.3f, 7.2f}, Gold, 1);
    kit.Ground({-1.15f, 0, 1.15f, 7.05f}, {Jade * 1.3f, Surface::Grain}, 2);
    // Covers x 4.8 to 14.5 and z 12.4 to 24 on either side, meeting the flowered tiles around the
    // pool edge to edge.
    for (const float side : Sides) kit.Ground(Area::At(side * 9.65f, 18.2f, 9.7f, 11.6f), Teak);

    const auto inlay = kit.Flat({0, 9.3f}, 2);
    DrumFace(kit, {}, 1.3f, Gold, Jade);
}

void Slats(Kit& kit, float middle, float width, float height) {
    kit.Panel({middle, height / 2, -0.02f}, {width, height}, DarkWood);
    // Here x is the distance from the panel's edge to the middle of a slat. A width of 2.2 gives
    // 0.2, 0.65, 1.1, 1.55 and 2, the last slat ending at 2.13.
    for (float x = 0.2f; x < width; x += 0.45f) {
        kit.Panel({middle - width / 2 + x, height / 2, -0.06f}, {0.26f, height}, Wood);
    }
}

void Shell(Gym& gym) {
    Kit& kit = gym.kit;
    for (const float side : Sides) {
        GlassRail(kit, {side * 2.4f, 0, Hall.south}, {side * Hall.east, 0, Hall.south}, Gold);
        // Blocks from x 2.4 to 14.5 along the rail, so the entrance stays 4.8 wide.
        kit.Block(Area::At(side * 8.45f, Hall.south, 12.1f, 0.2f));
        Planter(kit, Area::At(side * 11, 1.3f, 6, 0.8f), White, White);
        PottedPalm(kit, {side * 2.6f, 1.3f}, Gold);

        // Turned so that x runs along the wall and negative z points into the hall; what hangs on
        // the wall therefore has a small negative z.
        const auto wall = kit.At({side * (Hall.east - 0.4f), Hall.Center().z, side * 90});
        // It runs on to the street, over the neighbour's mural.
        const float middle = side * Hall.south / 2;
        // The frame is at the hall's middle, (2 + north) / 2. Moving 1 toward the street puts the
        // wall's middle at north / 2, so its length of Hall.north reaches from z 0 to the back.
        // The shift takes the sign of side because the x axes of the two frames run opposite ways.
        Wall(kit, Area::At(middle, 0.2f, Hall.north, 0.4f), 4.6f, Cream, Gold);
        for (const float x : {-11.5f, -7.0f, 0.0f, 7.0f, 11.5f}) {
            Slats(kit, x, 2.2f, 4.6f);
            kit.Box({x, 2.4f, -0.12f}, {0.3f, 1.1f, 0.14f}, Glowing(Lamplight));
        }
        kit.Panel({middle, 0.45f, -0.01f}, {Hall.north, 0.9f}, Jade);
        for (const float x : {-3.5f, 3.5f}) DrumFace(kit, {x, 2.7f, -0.02f}, 1.3f, Jade, Gold);
    }
    gym.NameBoard({-5.2f, 1.3f}, {{}, "Hồ bơi · Xông hơi", Jade, Gold});

    const auto back = kit.At({0, Hall.north});
    Wall(kit, {Hall.west, 0, Hall.east, 0.5f}, WallHeight, Jade, Gold);
    kit.Text({0, 5.4f, -0.05f}, {9.5f, 1.7f}, gym.Name(), Gold);
    kit.Panel({0, 4.35f, -0.04f}, {9.5f, 0.1f}, Glowing(Lamplight));
    for (const float side : Sides) {
        Slats(kit, side * 7, 3, WallHeight);
        // Two rows of three: i / 3 is the row and i % 3 the column. With three to a row, odd and
        // even also alternate between the rows, like a chessboard.
        for (int i = 0; i < 6; ++i) {
            const int row = i / 3;
            Bush(kit, {side * (9.8f + i % 3 * 1.6f), 4.2f + row * 1.5f, 0.2f}, 1,
                 i % 2 ? White : Pink);
        }
    }
}

void Amenities(Gym& gym) {
    Kit& kit = gym.kit;
    // One spot serves both the prop and the gym's own entry for it, here and for the bar and the
    // rack, so they can't drift apart.
    const Spot desk{-4.2f, 5.6f};
    ReceptionDesk(kit, desk, ClubFittings);
    gym.Reception(desk);

    const Spot bar{7.4f, 27};
    DrinksBar(kit, bar, "SINH TỐ", ClubFittings);
    gym.Drinks(bar);

    const Spot rack{4.4f, 5.6f};
    ClothesRack(kit, rack);
    gym.Clothes(rack);
    gym.Mannequin({7, 5.6f});
    gym.Mannequin({8.6f, 5.6f});
    gym.Mirror({Hall.east - 0.6f, 12, West}, 4, Gold);

    Sofa(kit, {-8.4f, 5.4f}, Jade);
    Lockers(kit, {Hall.west + 0.8f, 4.8f, East}, 5, Wood);
    TowelShelf(kit, {-3.4f, 25.2f});
}

void Poolside(Kit& kit) {
    for (const float side : Sides) {
        // A Spot holds x and z, while the drum's position has the height between them; both must
        // name the same place for the palm to stand in its pot.
        Palm(kit, {side * 4.3f, 22, side < 0 ? North : South}, 0.9f);
        kit.Drum({side * 4.3f, 0, 22}, 0.55f, 0.6f, White);
        kit.Block(Area::At(side * 4.3f, 22, 1, 1));
        Lounger(kit, {side * 2.4f, 22.4f}, Teal);
        Bamboo(kit, {side * 3.3f, 28.4f});
        PottedPalm(kit, {side * 13.2f, 23.4f});
    }
    DumbbellRack(kit, {-6.6f, 28.3f}, BlackAndGold);
    DumbbellRack(kit, {Hall.west + 1, 12.4f, East}, BlackAndGold);
    GymBalls(kit, {-12.4f, 28});
    Kettlebells(kit, {-9.7f, 28.3f});
    Sofa(kit, {11.8f, 27.6f}, Jade);
    PottedPalm(kit, {12.8f, 3.4f}, Gold);
}

}  // namespace

// The Gym has to come first, as the steps after it draw through its kit.
void BuildPremium() {
    Gym gym(NewPlace("Gym cao cap", PremiumLot.Origin()), PremiumLot.id, Sky, BlackAndGold);
    gym.Zone(Hall, {0, 9.6f, North}, {-12, 4, 12, 25});
    gym.Machines(Mat, Stations);
    Floors(gym.kit);
    Shell(gym);
    Pool(gym.kit, {0, 17});
    Sauna(gym.kit, {0, 27.4f});
    Amenities(gym);
    Poolside(gym.kit);
}

}  // namespace Town
