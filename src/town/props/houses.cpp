/*
 * Builds the town's houses from kit shapes: rows of shops or homes with balconies, and plainer
 * tenements and towers for the distance. The row functions share a length among equal lots, and
 * the helpers move the kit's origin to the foot of a wall and draw from there, with -z pointing
 * out of it. The frames that the kit returns are held in named locals, so a moved origin lasts for
 * its scope. Random picks vary floors, roofs, clutter and lit glass, while plaster colours go by
 * turn along a row.
 */
#include "town/props/houses.h"

#include "town/props/furniture.h"
#include "town/props/murals.h"
#include "town/props/plants.h"
#include "town/props/shopfronts.h"

namespace Town {
namespace {

constexpr float HouseWidth = 4.7f;
constexpr float GroundFloorHeight = 4.2f;
constexpr float FloorHeight = 3.1f;
constexpr float RoofHeight = 2;
constexpr float LitWindows = 0.3f;

constexpr Color Plasters[] = {"#ffcb4f"_rgb, "#8fdcc8"_rgb, "#ffab9a"_rgb, "#fff0cf"_rgb,
                              "#8fc7f2"_rgb, "#ffd97a"_rgb, "#cdb4f0"_rgb, "#ffb36b"_rgb,
                              "#bfe39a"_rgb, "#ffc2d6"_rgb};
constexpr Color Joinery[] = {"#1f8a70"_rgb, "#2a6fb8"_rgb, DarkWood, "#b8402f"_rgb};

Color Plaster(int turn) {
    return Plasters[turn % std::size(Plasters)];
}

Paint WindowGlass(Kit& kit) {
    return kit.Range(0, 1) < LitWindows ? Glowing(Lamplight * 0.9f) : Paint{"#5d9fc9"_rgb};
}

/// Rows of plain windows on a wall that stands on the origin.
void WindowGrid(Kit& kit, float width, float height, Color shutters) {
    // A wall 5 m wide gets floor(5 / 2.4) = 2 columns, centred at x = -1.25 and 1.25. A very
    // narrow wall still gets one.
    const int columns = std::max(FloorToInt(width / 2.4f), 1);
    for (float y = 1.9f; y < height - 0.8f; y += FloorHeight) {
        for (int column = 0; column < columns; ++column) {
            const float x = width * ((column + 0.5f) / columns - 0.5f);
            // One panel 1.7 m wide serves as both shutters: the glass covers the middle 0.85 m and
            // leaves 0.425 m showing on either side.
            kit.Panel({x, y, -0.03f}, {1.7f, 1.45f}, shutters);
            kit.Panel({x, y, -0.06f}, {0.85f, 1.45f}, WindowGlass(kit));
        }
    }
}

/// Calls `dress` with the origin at the foot of each wall of a block in turn, and that wall's
/// width.
void AroundWalls(Kit& kit, Vec3 foot, Vec3 size, auto dress) {
    for (int wall = 0; wall < 4; ++wall) {
        const auto turned = kit.Turned(foot, {0, wall * 90.0f, 0});
        // Odd walls stand half of size.x from the middle and are size.z wide. For a block of 10 by
        // 6, wall 0 is 3 m out and 10 m wide, wall 1 is 5 m out and 6 m wide.
        const auto outside = kit.At({0, (wall % 2 ? size.x : size.z) / -2});
        dress(wall % 2 ? size.z : size.x);
    }
}

void Railing(Kit& kit, float width, Color color) {
    const float z = -BalconyDepth + 0.05f;
    kit.Box({0, 1, z}, {width, 0.09f, 0.1f}, color);
    const int bars = RoundToInt(width / 0.36f);
    for (int bar = 0; bar <= bars; ++bar) {
        kit.Panel({(width - 0.08f) * (static_cast<float>(bar) / bars - 0.5f), 0.55f, z},
                  {0.09f, 0.9f}, color);
    }
    for (const float side : Sides) {
        kit.Box({side * width / 2, 0, z / 2}, {0.1f, 1.09f, BalconyDepth}, color);
    }
}

void BalconyClutter(Kit& kit, float width) {
    const float side = kit.Pick(Sides);
    const Vec3 corner{side * (width / 2 - 0.45f), 1.1f, -BalconyDepth};
    switch (kit.Roll(5)) {
        case 0:
            Bush(kit, corner, 0.62f, PaperFlower);
            Bush(kit, corner + Vec3{-side * 0.2f, -0.7f, -0.1f}, 0.42f, PaperFlower);
            kit.Clump(corner + Vec3{-side * 0.75f, 0, 0}, {0.55f, 0.36f, 0.36f}, PaperFlower);
            break;
        case 1:
            Garland(kit, {-width / 2, 2.4f, -0.7f}, {width / 2, 2.4f, -0.7f}, Trim::Laundry, 0.15f);
            break;
        case 2:
            kit.Pipe({{0.4f, 0.9f, -0.8f}, {0.4f, 2.3f, -1.3f}}, 0.03f, White);
            Flag(kit, {0.42f, 2.3f, -1.3f}, 1.3f);
            break;
        case 3:
            for (const float end : Sides) Lantern(kit, {end * 1.5f, 2.9f, -0.6f}, "#ff4a36"_rgb);
            Bush(kit, corner, 0.35f, ApricotBlossom);
            break;
        default:
            kit.Box({0, 0.8f, -BalconyDepth - 0.12f}, {1.9f, 0.28f, 0.3f}, Clay);
            for (const float x : {-0.6f, 0.0f, 0.6f})
                Bush(kit, {x, 1.2f, corner.z - 0.1f}, 0.33f, Red);
            AirConditioner(kit, {corner.x, 2.3f, 0});
    }
}

void Storey(Kit& kit, float width, Color joinery, Color railing) {
    kit.Box({0, -0.08f, -BalconyDepth / 2}, {width - 0.3f, 0.2f, BalconyDepth}, White);
    Railing(kit, width - 0.4f, railing);
    const int windows = std::max(RoundToInt(width / 2.5f), 1);
    for (int i = 0; i < windows; ++i) {
        ShutteredWindow(kit, {(width - 0.3f) * ((i + 0.5f) / windows - 0.5f), 1.4f, 0},
                        {0.95f, 2.1f}, joinery);
    }
    BalconyClutter(kit, width - 0.4f);
}

void Roof(Kit& kit, Area area, float height, Color wall) {
    if (kit.Roll(2) == 0) {
        // The eaves reach over the front and the back but not the sides, where the next house may
        // stand.
        TiledRoof(kit, {area.west, area.south - 0.7f, area.east, area.north + 0.3f}, height,
                  RoofHeight, wall);
        return;
    }
    kit.Box({area.west, area.south - 0.25f, area.east, area.north + 0.1f}, height, 0.25f, White);
    kit.Box({0, height + 0.25f, area.south + 0.1f}, {area.Width(), 0.55f, 0.25f}, wall);
    kit.Box({0, height + 0.8f, area.south + 0.1f}, {area.Width() * 0.45f, 0.35f, 0.3f}, White);
    WaterTank(kit, {0, height + 0.25f, area.south + 2.4f});
}

/// A plain house for the middle distance.
void Tenement(Kit& kit, Vec3 foot, Vec3 size, Color wall) {
    const auto here = kit.Turned(foot, {});
    const Area area = Area::Around(size.x, size.z);
    kit.Box({}, size, wall);
    if (kit.Roll(3) > 0) {
        TiledRoof(kit, area.Grown(0.3f), size.y, 1.7f, wall);
    } else {
        kit.Box(area.Grown(0.15f), size.y, 0.35f, White);
        kit.Box({0, size.y, 1}, {2, 1.7f, 2.4f}, wall);
    }

    const auto front = kit.At({0, area.south});
    WindowGrid(kit, size.x, size.y, kit.Pick(Joinery));
    // The bands step by the same FloorHeight as the window rows, so they fall between them: rows
    // at 1.9 and 5.0 m, a band at 3.3 m.
    for (float y = FloorHeight; y < size.y - 1; y += FloorHeight) {
        kit.Panel({0, y + 0.2f, -0.03f}, {size.x, 0.2f}, White);
    }
}

/// The side wall at the end of a row: a mural, and windows above it.
void Gable(Kit& kit, float x, float yaw, float height, int mural) {
    const auto wall = kit.At({x, HouseDepth / 2, yaw});
    // Starts above the mural, whose border ends at 4.32 m. The limit gives one row for each upper
    // floor: two floors make the height 10.4 m, with rows at 5.9 and 9.0 m.
    for (float y = 5.9f; y < height - 1; y += FloorHeight) {
        for (const float side : Sides)
            ShutteredWindow(kit, {side * 2, y, 0}, {1, 1.4f}, Joinery[0]);
    }
    AirConditioner(kit, {0, 5.2f, 0});
    Mural(kit, {0, 2.3f, 0}, mural);
}

}  // namespace

int HousesIn(float length) {
    // Rounds to the nearest count, so the houses stretch or shrink to fit: 20 m makes 4 of 5 m, 8
    // m makes 2 of 4 m. The minimum of 1 keeps HouseRow from dividing by zero.
    return std::max(RoundToInt(length / HouseWidth), 1);
}

int HouseRow(Kit& kit, Spot spot, float length, GroundFloor use, int firstTrade) {
    const auto here = kit.At(spot);
    const int houses = HousesIn(length);
    const Vec3 ground{length / houses, GroundFloorHeight, HouseDepth};
    const int firstPlaster = kit.Roll(10);
    for (int i = 0; i < houses; ++i) {
        const auto lot = kit.At({ground.x * (i + 0.5f)});
        const Color wall = Plaster(firstPlaster + i);
        // From 1 to 3 floors, in a climbing pattern with a random step: house 0 gets 1 or 2, house
        // 1 gets 2 or 3, house 2 gets 3 or 1.
        const int floors = 1 + (i + kit.Roll(2)) % 3;
        if (use == GroundFloor::Shop) {
            Shopfront(kit, ground, wall, firstTrade + i);
        } else {
            HomeFront(kit, ground, wall, kit.Pick(Joinery));
        }
        UpperFloors(kit, ground, floors, wall);

        // Has to match the height that UpperFloors works out for itself, or the gable windows
        // would run past the wall or stop short.
        const float height = ground.y + floors * FloorHeight;
        // A row of one house meets both conditions and gets both gables. With 4 houses from turn
        // 0, the murals are turns 1 and 4.
        if (i == 0) Gable(kit, -ground.x / 2, West, height, firstTrade + 1);
        if (i == houses - 1) Gable(kit, ground.x / 2, East, height, firstTrade + houses);
    }
    return firstTrade + houses;
}

// Joinery and railing are picked once, so that the storeys of a house match. The area runs back
// from the front at z = 0, and the storeys start at size.y, the height of the ground floor.
void UpperFloors(Kit& kit, Vec3 size, int floors, Color wall) {
    const Area area{-size.x / 2, 0, size.x / 2, size.z};
    const float height = size.y + floors * FloorHeight;
    const Color joinery = kit.Pick(Joinery);
    const Color railing = kit.Roll(2) ? White : joinery;
    kit.Box(area, size.y, floors * FloorHeight, wall);
    kit.Barrier(area, height + RoofHeight);
    for (int floor = 0; floor < floors; ++floor) {
        const auto level = kit.At({.y = size.y + floor * FloorHeight});
        Storey(kit, size.x, joinery, railing);
    }
    Roof(kit, area, height, wall);

    const auto back = kit.At({0, size.z, North});
    WindowGrid(kit, size.x, height, joinery);
}

void TenementRow(Kit& kit, Spot spot, float length, int mostFloors) {
    constexpr float Depth = 7;
    const int firstPlaster = kit.Roll(10);
    const auto here = kit.At(spot);
    const int houses = std::max(RoundToInt(length / 5.6f), 1);
    const float width = length / houses;
    for (int i = 0; i < houses; ++i) {
        // From 2 floors up to mostFloors, which therefore has to be at least 2. The extra 0.2 to
        // 0.9 m varies houses with the same number of floors.
        const float height = (2 + kit.Roll(mostFloors - 1)) * FloorHeight + kit.Range(0.2f, 0.9f);
        Tenement(kit, {width * (i + 0.5f), 0, Depth / 2 + i % 2 * 0.5f}, {width, height, Depth},
                 Plaster(firstPlaster + i));
    }
    kit.Barrier({0, 0, length, Depth}, mostFloors * FloorHeight + RoofHeight);
}

void Highrise(Kit& kit, Vec3 foot, Vec3 size, Color color, float floorHeight) {
    kit.Box(foot, size, color);
    kit.Box(foot + Vec3::Up * size.y, {size.x * 0.55f, floorHeight, size.z * 0.55f}, color * 0.85f);
    AroundWalls(kit, foot, size, [&](float width) {
        // Works down from the top, so an uneven remainder ends up at the ground: 30 m with floors
        // of 3 m has bands from 27.9 down to 0.9 m.
        for (float y = size.y - floorHeight * 0.7f; y > 0; y -= floorHeight) {
            kit.Panel({0, y, -0.05f}, {width * 0.82f, floorHeight * 0.45f}, WindowGlass(kit));
        }
    });
}

void TiledRoof(Kit& kit, Area area, float eaves, float rise, Color gable, Color tiles) {
    const float x = area.Width() / 2;
    const float z = area.Depth() / 2;
    // Each pass draws one slope and one gable end. The half turn brings the same points to the
    // opposite slope and end.
    for (const float yaw : {South, North}) {
        const auto half = kit.Turned(area.Center(eaves), {0, yaw, 0});
        kit.Face({{-x, 0, -z}, {-x, rise, 0}, {x, rise, 0}, {x, 0, -z}}, {tiles, Surface::Bricks});
        kit.Face({{x, 0, -z}, {x, rise, 0}, {x, 0, z}}, gable);
    }
    kit.Box(area, eaves - 0.15f, 0.15f, White);
    kit.Box(area.Center(eaves + rise - 0.08f), {area.Width(), 0.2f, 0.3f}, Cream);
}

void ShutteredWindow(Kit& kit, Vec3 center, Vec2 size, Color shutters) {
    const auto here = kit.Turned(center, {});
    // Frame, glass, bars and shutters each come 2 cm nearer the viewer, since overlapping faces in
    // one plane would flicker.
    kit.Panel({0, 0, -0.02f}, size + Vec2{0.16f, 0.16f}, White);
    kit.Panel({0, 0, -0.04f}, size, WindowGlass(kit));
    kit.Panel({0, 0, -0.06f}, {0.06f, size.y}, White);
    kit.Panel({0, size.y * 0.2f, -0.06f}, {size.x, 0.06f}, White);
    kit.Panel({0, size.y / 2 + 0.15f, -0.02f}, {size.x + 0.9f, 0.14f}, White);
    for (const float side : Sides) {
        kit.Panel({side * (size.x / 2 + 0.25f), 0, -0.08f}, {0.42f, size.y},
                  {shutters, Surface::Planks});
    }
}

void AirConditioner(Kit& kit, Vec3 foot) {
    kit.Box(foot + Vec3{0, 0, -0.2f}, {0.85f, 0.58f, 0.4f}, White);
    kit.Dot(foot + Vec3{-0.12f, 0.29f, -0.42f}, 0.22f, "#7d8796"_rgb);
}

void WaterTank(Kit& kit, Vec3 foot) {
    kit.Box(foot, {1.3f, 0.6f, 0.7f}, Blue);
    // The drum lies along x and sinks 0.15 m into its 0.6 m stand, as its lowest point is 1 - 0.55
    // = 0.45 m.
    kit.Wheel(foot + Vec3::Up, 0.55f, 1.9f, Steel);
}

}  // namespace Town
