/*
 * Draws the goods and stands of street sellers from kit shapes. Those that stand on the ground
 * open a frame at their spot, draw around its origin and block their footprint; Shelves opens a
 * frame but blocks nothing, and Bottles draws straight into the caller's frame. Heap and the
 * Fruits colours are shared by the baskets and the crates, and the flower buckets borrow the same
 * colours.
 */
#include "town/props/stalls.h"

#include "town/props/plants.h"

namespace Town {
namespace {

// FruitCrates goes through all five, FlowerBuckets through the first three only, so the order
// matters to both.
constexpr Color Fruits[] = {Orange, "#f0388a"_rgb, Yellow, "#7cc242"_rgb, Red};

// Three pieces in a triangle, 120 degrees apart, and a fourth on top. A piece reaches 0.1 below
// its own origin, so the foot has to lie a little above the surface: FruitCrates adds 0.06, which
// sinks the fruit by 0.04.
void Heap(Kit& kit, Vec3 foot, Color fruit) {
    for (int i = 0; i < 4; ++i) {
        const Vec3 offset = i == 3 ? Vec3::Up * 0.17f : Quat::Yaw(i * 120.0f) * Vec3{0, 0, 0.17f};
        kit.Lathe(foot + offset, {{0.15f, -0.1f}, {0.16f, 0.07f}, {0, 0.17f}},
                  fruit * kit.Range(0.88f, 1), 5);
    }
}

}  // namespace

void FoodCart(Kit& kit, Spot spot, std::string_view word, Color paint, Color goods) {
    const auto here = kit.At(spot);
    kit.Box({0, 0.25f, 0}, {1.7f, 0.8f, 0.85f}, paint);
    kit.Box({0, 1.05f, 0}, {1.9f, 0.06f, 1}, White);
    kit.Text({0, 0.72f, -0.45f}, {1.5f, 0.5f}, word, White);
    kit.Box({0, 1.75f, 0.1f}, {1.7f, 0.08f, 0.55f}, paint);
    // The steel back begins at z = 0.34 - 0.02 = 0.32, so the light at 0.3 shows in front of it.
    kit.Panel({0, 1.43f, 0.3f}, {1.55f, 0.64f}, Glowing(Lamplight * 0.85f));
    kit.Box({0, 1.1f, 0.34f}, {1.6f, 0.66f, 0.04f}, Steel);
    for (const float side : Sides) {
        kit.Wheel({side * 0.9f, 0.3f, 0}, 0.29f, 0.08f, Ink);
        kit.Box({side * 0.78f, 1.1f, 0.1f}, {0.05f, 0.66f, 0.45f}, Steel);
    }
    for (int i = 0; i < 5; ++i) {
        kit.Rod({i * 0.28f - 0.56f, 1.2f, -0.36f}, {i * 0.28f - 0.56f, 1.26f, 0.1f}, 0.1f, goods);
    }
    kit.Block(Area::Around(1.8f, 0.9f));

    // Turns the cart's own frame by half, so that the same coordinates put the word on the other
    // side.
    const auto back = kit.At({.yaw = North});
    kit.Text({0, 0.72f, -0.45f}, {1.5f, 0.5f}, word, White);
}

void ShoulderPole(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Beam({-1.1f, 1.3f, 0}, {1.1f, 1.3f, 0}, 0.07f, Straw);
    for (const float side : Sides) {
        const float x = side * 0.85f;
        kit.Lathe({x, 0, 0}, {{0.26f, 0}, {0.46f, 0.36f}, {0, 0.28f}}, Wood, 8);
        kit.Pipe({{x - 0.4f, 0.35f, 0}, {x, 1.3f, 0}, {x + 0.4f, 0.35f, 0}}, 0.02f, Straw);
        Heap(kit, {x, 0.42f, 0}, kit.Pick(Fruits));
    }
    kit.Block(Area::Around(2.4f, 0.7f));
    // Opened last because it tilts whatever follows: the hat should lean, the baskets and the
    // blocked area should not.
    const auto hat = kit.Turned({0, 1.3f, -0.05f}, {-25, 0, 0});
    kit.Lathe({}, {{0, 0.02f}, {0.46f, 0}, {0, 0.32f}}, Cream);
}

void FruitCrates(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    for (int i = 0; i < 6; ++i) {
        // Crate 4, for example, is in row 1 and column 1: x = 0, z = 0.35 and 0.8 high. The back
        // row is twice as high as the front one, so its fruit stays in view.
        const int row = i / 3;
        const Vec3 foot{i % 3 * 0.75f - 0.75f, 0, row * 0.65f - 0.3f};
        const float height = 0.4f + row * 0.4f;
        kit.Box(foot, {0.7f, height, 0.62f}, i % 2 ? Wood : Straw);
        Heap(kit, foot + Vec3::Up * (height + 0.06f), ClampedAt(Fruits, i % 5));
    }
    kit.Block(Area::Around(2.2f, 1.2f));
}

void FlowerBuckets(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    for (int i = 0; i < 4; ++i) {
        // Odd buckets stand 0.4 further back and are 0.35 taller, so the front ones don't hide
        // them.
        const Vec3 foot{i * 0.6f - 0.9f, 0, i % 2 * 0.4f - 0.2f};
        const float height = 0.5f + i % 2 * 0.35f;
        kit.Lathe(foot, {{0.17f, 0}, {0.25f, height}}, i % 2 ? White : Teal, 6);
        Bush(kit, foot + Vec3::Up * (height + 0.2f), 0.35f, ClampedAt(Fruits, i % 3));
    }
    kit.Block(Area::Around(2.2f, 0.8f));
}

void SoupPot(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Lathe({}, {{0.26f, 0}, {0.34f, 0.42f}}, Clay, 8);
    kit.Panel({0, 0.2f, -0.31f}, {0.2f, 0.16f}, Glowing(Orange));
    kit.Lathe({0, 0.42f, 0}, {{0.4f, 0}, {0.42f, 0.6f}, {0.37f, 0.6f}}, Steel);
    // A flat disc for the broth, 0.02 below the rim at 0.42 + 0.6 = 1.02.
    kit.Lathe({0, 1, 0}, {{0.38f, 0}, {0, 0}}, Gold);
    kit.Pipe({{0.1f, 1, 0}, {0.45f, 1.4f, 0.1f}}, 0.025f, DarkWood);
    kit.Block(Area::Around(0.7f, 0.7f));
}

void Shelves(Kit& kit, Spot spot, float width, int boards) {
    const auto here = kit.At(spot);
    // Rounds to whole packets and spreads them evenly: a width of 3.8 gives 11, one every 0.345. A
    // width below 0.18 gives none, and the division by packets is then not reached.
    const int packets = RoundToInt(width / 0.36f);
    for (int board = 0; board < boards; ++board) {
        const float y = 0.35f + board * 0.6f;
        kit.Box({0, y, 0}, {width, 0.06f, 0.4f}, Wood);
        for (int i = 0; i < packets; ++i) {
            // At most 0.44 on a board 0.06 thick, which stays under the 0.6 from one board to the
            // next.
            const float height = kit.Range(0.26f, 0.44f);
            kit.Panel({width * ((i + 0.5f) / packets - 0.5f), y + 0.06f + height / 2, -0.12f},
                      {0.28f, height}, kit.Pick(Brights));
        }
    }
}

void Bottles(Kit& kit, Vec3 middle, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on the middle: five bottles run from -0.52 to 0.52. Dividing by a float
        // keeps the half step that an even count needs.
        kit.Lathe(middle + Vec3::Right * ((i - (count - 1) / 2.0f) * 0.26f),
                  {{0.09f, 0}, {0.09f, 0.25f}, {0.015f, 0.42f}}, Bright(i + count), 5);
    }
}

}  // namespace Town
