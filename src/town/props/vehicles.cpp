/*
 * Draws the vehicles from kit shapes, with the ground at y = 0. Scooter, Cyclo and Sampan open a
 * frame at the spot they are given, and the first two also block their footprint. The cars take no
 * spot and block nothing: they are drawn in whatever frame the caller has set, each as a Chassis,
 * then a Cabin on it, then its own extras. Cars head along +z, while the scooter and the cyclo
 * have their front at -z.
 */
#include "town/props/vehicles.h"

namespace Town {
namespace {

constexpr Color Tinted = "#3f6f92"_rgb;

// The height of the centre doubles as the radius, so the tyre always touches the ground. The hub
// is 0.04 wider than the tyre and so stands out by 0.02 on each side.
void Tyre(Kit& kit, Vec3 center, float width) {
    kit.Wheel(center, center.y, width, Ink);
    kit.Wheel(center, center.y * 0.55f, width + 0.04f, Steel);
}

void SpokedWheel(Kit& kit, Vec3 center) {
    const float radius = center.y;
    // A lathe turns its outline about the upright axis, so the frame is tipped by 90 degrees to
    // lay that axis across the vehicle. The spokes are drawn in the tipped frame too.
    const auto axle = kit.Turned(center, {0, 0, 90});
    kit.Lathe({}, {{radius - 0.07f, -0.04f}, {radius, 0}, {radius - 0.07f, 0.04f}}, Ink);
    // Each pipe runs right through the hub, so three of them make six spokes.
    for (const float yaw : {0.0f, 60.0f, 120.0f}) {
        const Vec3 spoke = Quat::Yaw(yaw) * Vec3{0, 0, radius - 0.05f};
        kit.Pipe({-spoke, spoke}, 0.018f, White);
    }
}

/// Wheels, lamps, bumpers and plates.
void Chassis(Kit& kit, Color paint) {
    kit.Soft({0, 0.3f, 0}, {1.9f, 0.85f, 4.4f}, paint, 0.22f);
    // Sides, used here for the two ends, gives the front at +1 and the back at -1. That sign also
    // decides between pale headlamps and red tail lamps.
    for (const float end : Sides) {
        kit.Soft({0, 0.3f, end * 2.15f}, {1.8f, 0.26f, 0.3f}, Ink, 0.1f);
        kit.Box({0, 0.42f, end * 2.3f}, {0.55f, 0.2f, 0.04f}, White);
        for (const float side : Sides) {
            Tyre(kit, {side * 0.84f, 0.43f, end * 1.35f}, 0.3f);
            kit.Blob({side * 0.6f, 0.83f, end * 2.17f}, {0.22f, 0.14f, 0.08f},
                     end > 0 ? "#fff7d6"_rgb : Red);
        }
    }
}

/// Windows all round under a roof, from the back to the front.
void Cabin(Kit& kit, float back, float front, Color roof) {
    // The back must be less than the front, by more than the 0.15 that the roof falls short of the
    // glass.
    const float middle = (back + front) / 2;
    kit.Soft({0, 0.95f, middle}, {1.68f, 0.85f, front - back}, Tinted, 0.2f);
    kit.Soft({0, 1.72f, middle}, {1.62f, 0.16f, front - back - 0.15f}, roof, 0.08f);
    for (const float side : Sides) {
        for (const float z : {back + 0.12f, middle, front - 0.12f}) {
            // The top of a pillar moves 6% of the way to the middle, so the end pillars lean
            // inwards and the middle one stays upright. In the taxi the rear one goes from z =
            // -1.23 to about -1.17.
            kit.Beam({side * 0.81f, 1.1f, z}, {side * 0.77f, 1.76f, Lerp(z, middle, 0.06f)}, 0.13f,
                     roof);
        }
        kit.Box({side * 1.0f, 1.15f, front - 0.2f}, {0.2f, 0.15f, 0.1f}, roof);
    }
}

}  // namespace

void Scooter(Kit& kit, Spot spot, Color paint) {
    const auto here = kit.At(spot);
    // Blocked before the frame leans, so that the footprint stays level.
    kit.Block(Area::Around(0.5f, 1.7f));
    const auto leaning = kit.Turned({}, {0, 0, 7});
    for (const float end : Sides) kit.Wheel({0, 0.29f, end * 0.7f}, 0.29f, 0.17f, Ink);
    kit.Blob({0, 0.62f, 0.48f}, {0.31f, 0.3f, 0.49f}, paint);
    kit.Soft({0, 0.86f, 0.4f}, {0.42f, 0.15f, 0.88f}, "#4a3028"_rgb, 0.07f);
    kit.Box({0, 0.27f, -0.15f}, {0.44f, 0.1f, 0.7f}, Ink);
    kit.Blob({0, 0.76f, -0.52f}, {0.3f, 0.48f, 0.14f}, paint);
    kit.Box({0, 0.52f, -0.72f}, {0.22f, 0.1f, 0.36f}, paint);
    kit.Pipe({{-0.4f, 1.25f, -0.42f}, {0.4f, 1.25f, -0.42f}}, 0.034f, Ink);
    kit.Blob({0, 1.25f, -0.48f}, {0.2f, 0.12f, 0.14f}, paint);
    kit.Dot({0, 1.25f, -0.63f}, 0.08f, White);
    kit.Ball({0.32f, 1.42f, -0.42f}, 0.17f, kit.Pick(Brights));
}

void Cyclo(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    for (const float side : Sides) {
        SpokedWheel(kit, {side * 0.62f, 0.48f, -0.5f});
        kit.Box({side * 0.5f, 0.6f, -0.5f}, {0.07f, 0.5f, 0.8f}, Steel);
        kit.Pipe({{side * 0.5f, 1, -0.1f}, {side * 0.5f, 2, -0.15f}}, 0.03f, Steel);
    }
    SpokedWheel(kit, {0, 0.48f, 1.15f});
    // One tube from under the seat, back and up to the saddle, then down to the hub of the rear
    // wheel.
    kit.Pipe({{0, 0.5f, -0.2f}, {0, 0.45f, 0.5f}, {0, 1.3f, 0.8f}, {0, 0.48f, 1.15f}}, 0.04f,
             Steel);
    kit.Box({0, 1.3f, 0.8f}, {0.3f, 0.1f, 0.4f}, Ink);
    kit.Soft({0, 0.6f, -0.55f}, {0.95f, 0.24f, 0.8f}, Red);
    kit.Box({0, 0.8f, -0.15f}, {0.95f, 0.7f, 0.18f}, Red);
    kit.Box({0, 0.25f, -1.15f}, {0.85f, 0.06f, 0.5f}, Steel);
    kit.Soft({0, 1.95f, -0.5f}, {1.15f, 0.2f, 1.1f}, Red, 0.09f);
    kit.Block(Area::Around(1.2f, 2.8f));
}

void Sampan(Kit& kit, Spot spot, Color cargo) {
    const auto here = kit.At(spot);
    // Draws one end and one long side of the hull, then the same turned by half, which completes
    // the boat. What follows the loop exists once and is not mirrored.
    for (const float yaw : {South, North}) {
        const auto half = kit.At({.yaw = yaw});
        const Vec3 bow{3.3f, 0.95f, 0};
        kit.Sheet(
            {{-1.6f, 0, -0.55f}, {-1.6f, 0.55f, -0.85f}, {1.6f, 0.55f, -0.85f}, {1.6f, 0, -0.55f}},
            DarkWood);
        for (const float side : Sides) {
            kit.Sheet({{1.6f, 0, side * 0.55f}, {1.6f, 0.55f, side * 0.85f}, bow}, DarkWood);
            kit.Pipe({{0, 0.55f, side * 0.85f}, {1.6f, 0.55f, side * 0.85f}, bow}, 0.06f, Red);
            kit.Blob({2.3f, 0.57f, side * 0.42f}, {0.2f, 0.1f, 0.06f}, White);
        }
        kit.Face({{0, 0.3f, 0.7f},
                  {1.6f, 0.3f, 0.7f},
                  {2.2f, 0.3f, 0},
                  {1.6f, 0.3f, -0.7f},
                  {0, 0.3f, -0.7f}},
                 Wood);
    }
    // A wheel's axis runs along x, so this wide one makes a round cover from x = -1.55 to -0.05,
    // with its top at 1.38.
    kit.Wheel({-0.8f, 0.6f, 0}, 0.78f, 1.5f, Straw);
    for (const float x : {0.6f, 1.4f}) kit.Clump({x, 0.5f, 0}, {0.5f, 0.4f, 0.55f}, cargo);
    kit.Pipe({{2.2f, 0.4f, 0}, {2.4f, 2.1f, 0}}, 0.03f, Straw);
    kit.Ball({2.4f, 1.85f, 0}, 0.22f, Glowing(Orange));
}

void Taxi(Kit& kit) {
    Chassis(kit, "#1fae5b"_rgb);
    Cabin(kit, -1.35f, 1, White);
    kit.Soft({0, 1.87f, -0.15f}, {0.34f, 0.26f, 0.75f}, Yellow);
    // The body is 1.9 wide, so a word 0.97 from the middle clears its side by 0.02.
    for (const float yaw : {West, East}) {
        const auto side = kit.At({.yaw = yaw});
        kit.Text({0, 0.75f, -0.97f}, {1.4f, 0.45f}, "TAXI", White);
    }
}

void Hatchback(Kit& kit) {
    Chassis(kit, Red);
    Cabin(kit, -2, 0.9f, White);
    kit.Soft({0, 1.87f, -0.6f}, {1.1f, 0.28f, 1.5f}, Yellow, 0.12f);
}

void FruitTruck(Kit& kit) {
    Chassis(kit, Blue);
    Cabin(kit, 0.5f, 2.05f, Blue);
    // The load bed ends at z = -0.85 + 1.25 = 0.4, just short of the cab, which begins at 0.5.
    kit.Box({0, 1.1f, -0.85f}, {1.84f, 0.4f, 2.5f}, Wood);
    for (int i = 0; i < 12; ++i) {
        const int row = i / 3;
        const Vec3 melon{i % 3 * 0.55f - 0.55f, 1.6f, row * 0.58f - 1.72f};
        // With three melons to a row, an odd number, alternating by index also alternates from row
        // to row.
        kit.Blob(melon, {0.27f, 0.27f, 0.32f}, i % 2 ? Green : Leaf);
    }
}

}  // namespace Town
