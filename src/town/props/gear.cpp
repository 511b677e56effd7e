/*
 * Models gym equipment and wall decorations from Kit primitives. The builders open a local frame
 * that lasts as long as the variable holding it, draw towards -z as the front, and for the pieces
 * that stand in the way also Block a footprint before any tilted or scaled frame opens. Poster,
 * WallClock and Emblem hang on a wall instead: they take a centre, and stack thin layers at
 * decreasing z so that the nearer covers the farther.
 */
#include "town/props/gear.h"

#include "town/props/murals.h"

namespace Town {
namespace {

/// Lying along z.
void Dumbbell(Kit& kit, Vec3 center, float radius, Color color) {
    // Half of the bar. The heads run from 0.12 to 0.26 out from the centre, so they cover the
    // bar's ends at 0.2.
    const Vec3 half = Vec3::Forward * 0.2f;
    kit.Pipe({center - half, center + half}, 0.03f, Steel);
    for (const float end : Sides) {
        kit.Rod(center + half * (end * 0.6f), center + half * (end * 1.3f), radius, color);
    }
}

}  // namespace

void DumbbellRack(Kit& kit, Spot spot, const Livery& livery) {
    const auto here = kit.At(spot);
    for (const float side : Sides) {
        kit.Box({side * 1.15f, 0, 0.05f}, {0.1f, 0.5f, 0.9f}, livery.frame);
        kit.Box({side * 1.15f, 0.5f, 0.28f}, {0.1f, 0.5f, 0.44f}, livery.frame);
    }
    for (int shelf = 0; shelf < 2; ++shelf) {
        // The upper shelf is 0.5 higher and 0.42 further back, which makes a step and leaves the
        // lower row in view.
        const Vec3 middle{0, 0.42f + shelf * 0.5f, shelf * 0.42f - 0.15f};
        kit.Box(middle, {2.3f, 0.06f, 0.4f}, livery.frame);
        for (int i = 0; i < 5; ++i) {
            Dumbbell(kit, middle + Vec3{i * 0.43f - 0.86f, 0.17f, 0}, shelf ? 0.1f : 0.128f,
                     shelf ? Bright(i) : Ink);
        }
    }
    kit.Block(Area::Around(2.4f, 0.9f));
}

void StrayWeights(Kit& kit, Spot spot, const Livery& livery) {
    const auto here = kit.At(spot);
    for (const float side : Sides)
        Dumbbell(kit, {side * 0.17f, 0.11f, side * 0.08f}, 0.12f, livery.pad);
    kit.Drum({0.75f, 0, 0.1f}, 0.3f, 0.08f, livery.plates);
    kit.Drum({0.75f, 0, 0.1f}, 0.06f, 0.09f, Steel);
    kit.Lathe({-0.55f, 0, 0}, {{0.08f, 0}, {0.08f, 0.24f}, {0.02f, 0.36f}}, Blue);
}

void Kettlebells(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Block(Area::Around(2, 0.4f));
    for (int i = 0; i < 4; ++i) {
        // The scale grows from 0.8 to 1.16 along the row and applies to ball and handle alike. The
        // footprint is blocked above, outside these frames.
        const auto bell = kit.At({i * 0.56f - 0.85f, 0, kit.Range(-25, 25)}, 0.8f + i * 0.12f);
        // The centre is 0.02 lower than the radius, so the ball sinks a little into the ground and
        // looks flat underneath.
        kit.Ball({0, 0.2f, 0}, 0.22f, Bright(i));
        kit.Pipe({{-0.13f, 0.33f, 0}, {-0.14f, 0.55f, 0}, {0.14f, 0.55f, 0}, {0.13f, 0.33f, 0}},
                 0.034f, Ink);
    }
}

void PlateStack(Kit& kit, Spot spot, const Livery& livery) {
    const auto here = kit.At(spot);
    for (int i = 0; i < 4; ++i) {
        kit.Drum({0, i * 0.13f, 0}, 0.44f - i * 0.06f, 0.11f,
                 i % 2 ? livery.accent : livery.plates);
    }
    kit.Drum({}, 0.05f, 0.95f, Steel);
    kit.Block(Area::Around(0.6f, 0.6f));
}

void GymBalls(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Ball({-0.5f, 0.48f, 0.1f}, 0.5f, Teal);
    kit.Ball({0.5f, 0.48f, 0.15f}, 0.5f, Pink);
    kit.Ball({0.05f, 0.27f, -0.55f}, 0.28f, Yellow);
    kit.Block(Area::Around(1.7f, 1));
}

void Tyres(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    for (int i = 0; i < 3; ++i) {
        // The profile climbs the outside and comes back down at radius 0.28, which leaves the hole
        // open. A small random shift makes the stack uneven.
        kit.Lathe({kit.Range(-0.07f, 0.07f), i * 0.3f, kit.Range(-0.07f, 0.07f)},
                  {{0.44f, 0}, {0.56f, 0.15f}, {0.44f, 0.3f}, {0.28f, 0.27f}, {0.28f, 0}},
                  i == 1 ? Yellow : Ink, 10);
    }
    kit.Block(Area::Around(0.9f, 0.9f));
}

void PunchBag(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Lathe({}, {{0.5f, 0}, {0.45f, 0.3f}, {0.1f, 0.42f}, {0.1f, 0.7f}}, Ink);
    kit.Lathe({}, {{0.1f, 0.6f}, {0.33f, 0.72f}, {0.33f, 2}, {0.22f, 2.13f}, {0, 2.15f}}, Red);
    // A band 0.015 wider than the bag's 0.33, so it lies over the red.
    kit.Lathe({}, {{0.345f, 1.3f}, {0.345f, 1.55f}}, White);
    kit.Block(Area::Around(0.8f, 0.8f));
}

void Lockers(Kit& kit, Spot spot, int columns, Color color) {
    const auto here = kit.At(spot);
    const float width = columns * 0.7f + 0.1f;
    kit.Soft({}, {width, 2.15f, 0.7f}, White, 0.04f);
    for (int i = 0; i < columns * 2; ++i) {
        // Two doors to a column, the even index below. With 3 columns the middles are at -0.7, 0
        // and 0.7.
        const int column = i / 2;
        const Vec3 door{(column - (columns - 1) / 2.0f) * 0.7f, 0.63f + i % 2 * 0.97f, -0.36f};
        // Row plus column decides the shade, so doors side by side or one above the other differ.
        kit.Panel(door, {0.62f, 0.89f}, Lerp(color, White, (i + column) % 2 * 0.3f));
        kit.Panel(door + Vec3{0.2f, 0, -0.01f}, {0.06f, 0.2f}, Ink);
        kit.Panel(door + Vec3{0, 0.3f, -0.01f}, {0.24f, 0.1f}, White);
    }
    kit.Block(Area::Around(width, 0.7f));
}

void WaterCooler(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Soft({}, {0.55f, 1.2f, 0.5f}, White);
    kit.Panel({0, 0.85f, -0.26f}, {0.38f, 0.36f}, Ink);
    for (const float side : Sides) {
        kit.Box({side * 0.09f, 0.88f, -0.28f}, {0.08f, 0.1f, 0.08f}, side < 0 ? Red : Blue);
    }
    kit.Lathe({0, 1.2f, 0}, {{0.08f, 0}, {0.24f, 0.16f}, {0.24f, 0.62f}, {0, 0.68f}},
              "#62bdf5"_rgb);
    kit.Block(Area::Around(0.5f, 0.5f));
}

void StandingFan(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Block(Area::Around(0.5f, 0.5f));
    kit.Lathe({}, {{0.4f, 0}, {0.36f, 0.08f}, {0.06f, 0.14f}, {0.05f, 1.7f}}, Ink, 8);
    // Tips the frame so that its y axis points out of the fan's front. What is turned about y from
    // here on, the hoop and the blades, then goes round the axle.
    const auto head = kit.Turned({0, 1.75f, -0.15f}, {-90, 0, 0});
    kit.Blob({0, -0.14f, 0}, {0.14f, 0.24f, 0.14f}, Ink);
    kit.Lathe({}, {{0.52f, -0.06f}, {0.58f, 0}, {0.52f, 0.08f}, {0.52f, -0.06f}}, Ink);
    for (int i = 0; i < 3; ++i) {
        const auto blade = kit.At({.yaw = i * 120.0f});
        kit.Sheet({{}, {-0.2f, 0, 0.36f}, {0, 0, 0.5f}, {0.24f, 0, 0.4f}}, Orange);
        kit.Pipe({{0, 0.1f, 0}, {0, 0.05f, -0.54f}}, 0.015f, Ink);
    }
}

void Speaker(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Soft({}, {0.8f, 1.4f, 0.6f}, Ink);
    // Height and radius of a cone, not a point.
    for (const Vec2 cone : {Vec2{0.5f, 0.31f}, Vec2{1.08f, 0.17f}}) {
        kit.Dot({0, cone.x, -0.31f}, cone.y, Glowing("#3fd8ff"_rgb));
        kit.Dot({0, cone.x, -0.32f}, cone.y * 0.82f, Ink * 0.6f);
        kit.Dot({0, cone.x, -0.33f}, cone.y * 0.3f, Steel);
    }
    kit.Block(Area::Around(0.7f, 0.5f));
}

void TowelShelf(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Soft({}, {1.5f, 0.8f, 0.6f}, DarkWood, 0.04f);
    for (int i = 0; i < 7; ++i) {
        const int row = i / 4;
        // Four rolls lie below and three above, shifted by half a step into the hollows. They
        // nest, so the rise of 0.21 is less than the 0.25 diameter.
        const Vec3 roll{(i % 4 - 1.5f + row * 0.5f) * 0.26f, 0.92f + row * 0.21f, 0};
        kit.Rod(roll - Vec3::Forward * 0.24f, roll + Vec3::Forward * 0.24f, 0.125f,
                i % 3 == 1 ? Teal : White);
    }
    kit.Block(Area::Around(1.5f, 0.6f));
}

void Poster(Kit& kit, Vec3 center, Color color, std::string_view slogan) {
    constexpr Color Tan = "#e9a465"_rgb;
    const auto here = kit.Turned(center, {0, 0, kit.Range(-3, 3)});
    kit.Panel({0, 0, -0.02f}, {1.5f, 2}, White);
    kit.Panel({0, 0, -0.035f}, {1.38f, 1.88f}, color);
    kit.Star({0, 0.28f, -0.045f}, 0.66f, Lerp(color, White, 0.35f));
    kit.Text({0, -0.62f, -0.06f}, {1.3f, 0.56f}, slogan, White);

    // Shares its depth with the slogan. They do not overlap, since the figure ends at y 0.2 - 0.47
    // = -0.27 and the slogan begins at -0.62 + 0.28 = -0.34.
    const auto figure = kit.Turned({0, 0.2f, -0.06f}, {});
    kit.Dot({0, 0.4f, 0}, 0.14f, Tan);
    kit.Face({{-0.13f, -0.3f, 0}, {-0.28f, 0.24f, 0}, {0.28f, 0.24f, 0}, {0.13f, -0.3f, 0}}, Tan);
    kit.Panel({0, -0.38f, 0}, {0.32f, 0.18f}, Ink);
    for (const float side : Sides) {
        Stroke(kit, {side * 0.2f, 0.16f, 0}, {side * 0.56f, 0.18f, 0}, 0.15f, Tan);
        Stroke(kit, {side * 0.53f, 0.15f, 0}, {side * 0.45f, 0.55f, 0}, 0.12f, Tan);
        kit.Dot({side * 0.36f, 0.24f, 0}, 0.1f, Tan);
    }
}

void WallClock(Kit& kit, Vec3 center) {
    const auto here = kit.Turned(center, {});
    kit.Rod({}, {0, 0, -0.1f}, 0.5f, Red);
    kit.Dot({0, 0, -0.11f}, 0.41f, White);
    Stroke(kit, {0, 0, -0.12f}, {-0.25f, 0.24f, -0.12f}, 0.05f, Ink);
    Stroke(kit, {0, 0, -0.12f}, {-0.1f, -0.21f, -0.12f}, 0.07f, Ink);
}

void Emblem(Kit& kit, Vec3 center, float radius, Paint plate, Paint mark) {
    const auto here = kit.Turned(center, {0, 0, 20});
    kit.Dot({}, radius, plate);
    // The bar and the plates are sized by the radius, so the barbell keeps its proportions. They
    // share one depth and one paint, so their overlaps do not show.
    kit.Panel({0, 0, -0.006f}, Vec2{1.5f, 0.17f} * radius, mark);
    for (const float side : Sides) {
        kit.Panel({side * 0.36f * radius, 0, -0.006f}, Vec2{0.19f, 0.86f} * radius, mark);
        kit.Panel({side * 0.58f * radius, 0, -0.006f}, Vec2{0.16f, 0.56f} * radius, mark);
    }
}

}  // namespace Town
