/*
 * Grows the town's trees, bushes and potted plants from a few shared pieces, varied by the kit's
 * random ranges. Fronds fans leaves around a point, Blossoms scatters spots over a ball, and
 * AlongArea spaces things down a strip. Bush joins a clump with blossoms and is reused by the
 * planter and the flower bed. Several of the plants also block their ground, with a simple
 * rectangle rather than their outline.
 */
#include "town/props/plants.h"

namespace Town {
namespace {

constexpr Color DeepLeaf = "#2f9550"_rgb;
constexpr Color YoungLeaf = "#8fd14f"_rgb;
constexpr Color Soil = "#6b4a32"_rgb;
/// Turning by this again and again never points the same way twice.
constexpr float GoldenAngle = 137.5f;

/// A folded leaf that arches up and out along +z.
void Frond(Kit& kit, float length, Color color) {
    const Vec3 middle{0, length * 0.3f, length * 0.5f};
    const Vec3 tip{0, length * 0.02f, length};
    for (const float side : Sides) {
        // The edge is lower than the middle, which folds the leaf along its spine. At length 2.5
        // the middle is 0.75 m up and 1.25 m out, and the tip 0.05 m up.
        const Vec3 edge = middle + Vec3{side * length * 0.17f, -length * 0.08f, 0};
        kit.Sheet({{}, middle, edge}, color);
        kit.Sheet({middle, tip, edge}, color);
    }
}

void Fronds(Kit& kit, Vec3 heart, int count, float length, float steepest) {
    for (int i = 0; i < count; ++i) {
        // The first leaf droops by 10 degrees and later ones rise, staying short of the steepest:
        // 11 leaves with 55 go from 10 to -40. The later ones are also lighter.
        const auto leaf = kit.Turned(heart, {-steepest * i / count + 10, i * GoldenAngle, 0});
        Frond(kit, length, Lerp(DeepLeaf, YoungLeaf, static_cast<float>(i) / count));
    }
}

/// Spots of colour lying on the upper half of a ball.
void Blossoms(Kit& kit, Vec3 center, Vec3 radii, int count, float size, Color color) {
    const float start = kit.Range(0, 360);
    for (int i = 0; i < count; ++i) {
        const Vec3 euler{10 + 70.0f * i / count, start + i * GoldenAngle, 0};
        // With a pitch from 10 to under 80 degrees, -Forward points up and outward, and scaling it
        // by the radii puts the spot on the ball's surface.
        const auto petal = kit.Turned(center + Quat::Euler(euler) * -Vec3::Forward * radii, euler);
        // Tips the lathe's upright axis outward, so the spot is a small four-sided cone with its
        // base sunk into the ball.
        const auto outward = kit.Turned({}, {-90, 0, 0});
        kit.Lathe({}, {{size * 1.2f, -size * 0.3f}, {0, size * 0.6f}},
                  Lerp(color, White, i % 3 * 0.15f), 4);
    }
}

/// Calls `place` for points about that far apart down the length of the area.
void AlongArea(Area area, float spacing, auto place) {
    const bool wide = area.Width() > area.Depth();
    const Vec3 length = wide ? Vec3::Right * area.Width() : Vec3::Forward * area.Depth();
    // A strip of 12 m with a spacing of 2.9 gets round(4.14) = 4 points, 3 m apart, at -4.5, -1.5,
    // 1.5 and 4.5 from the middle.
    const int count = std::max(RoundToInt(length.Length() / spacing), 1);
    for (int i = 0; i < count; ++i) place(area.Center() + length * ((i + 0.5f) / count - 0.5f));
}

}  // namespace

void Tree(Kit& kit, Spot spot, float scale, Color crown) {
    const auto here = kit.At(spot, scale);
    // Comes before the random turn, so the blocked square stays in line with the spot while the
    // tree turns.
    kit.Block(Area::Around(0.5f, 0.5f));
    const auto turned = kit.At({.yaw = kit.Range(0, 360)});
    kit.Lathe({}, {{0.29f, 0}, {0.23f, 1}}, White, 6);
    kit.Lathe({}, {{0.23f, 1}, {0.15f, 4.2f}}, DarkWood, 6);
    kit.Clump({0, 5.1f, 0}, {1.45f, 1.05f, 1.45f}, Lerp(crown, Yellow, 0.2f));
    for (int i = 0; i < 4; ++i) {
        const Vec3 bough = Quat::Yaw(i * 90.0f) * Vec3{0, kit.Range(4, 4.6f), 1.3f};
        kit.Pipe({{0, 2.6f, 0}, bough}, 0.054f, DarkWood);
        kit.Clump(bough, Vec3{1.15f, 0.8f, 1.15f} * kit.Range(0.9f, 1.1f),
                  crown * kit.Range(0.88f, 1));
    }
}

void DistantTree(Kit& kit, Spot spot, float scale, Color crown) {
    const auto here = kit.At(spot, scale);
    kit.Lathe({}, {{0.25f, 0}, {0.15f, 3}}, DarkWood, 4);
    kit.Clump({-0.4f, 3.6f, 0}, {2, 1.6f, 2}, crown * kit.Range(0.85f, 0.95f));
    kit.Clump({0.6f, 4.9f, 0}, {1.4f, 1.2f, 1.4f}, Lerp(crown, Yellow, 0.15f));
}

void Palm(Kit& kit, Spot spot, float scale) {
    const auto here = kit.At(spot, scale);
    const Vec3 heart{0.5f, 5, 0};
    kit.Pipe({{}, {0.08f, 1.8f, 0}, {0.26f, 3.5f, 0}, heart}, 0.16f, "#b08a5a"_rgb);
    for (const float side : Sides) kit.Ball(heart + Vec3{side * 0.2f, -0.2f, -0.15f}, 0.2f, Leaf);
    Fronds(kit, heart, 11, 2.5f, 55);
}

void Bamboo(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    for (int i = 0; i < 4; ++i) {
        const Vec3 foot = Quat::Yaw(i * GoldenAngle) * Vec3{0, 0, 0.25f};
        const Vec3 top = foot * 2.2f + Vec3::Up * kit.Range(2.4f, 3.8f);
        kit.Pipe({foot, top}, 0.05f, "#c4cf58"_rgb);
        Fronds(kit, top, 3, 0.85f, 50);
    }
}

void Bush(Kit& kit, Vec3 center, float radius, Color flowers) {
    const Vec3 radii{radius, radius * 0.85f, radius};
    kit.Clump(center, radii, Lerp(DeepLeaf, Leaf, kit.Range(0.2f, 1)));
    Blossoms(kit, center, radii, 7, radius * 0.25f, flowers);
}

void Hedge(Kit& kit, Area area) {
    const float thickness = std::min(area.Width(), area.Depth());
    AlongArea(area, 2.9f, [&](Vec3 foot) {
        const float height = kit.Range(0.85f, 1);
        const Vec3 size =
            area.Width() > thickness ? Vec3{3, height, thickness} : Vec3{thickness, height, 3};
        kit.Soft(foot, size, Lerp(DeepLeaf, Leaf, kit.Range(0.1f, 0.8f)), 0.25f);
    });
    kit.Block(area);
}

void Planter(Kit& kit, Area area, Paint box, Color flowers) {
    // Slightly more than half the box's width, so the bushes spill over its edges. The spacing of
    // about 2.1 radii leaves neighbours close to touching.
    const float radius = std::min(area.Width(), area.Depth()) * 0.55f;
    kit.Box(area, 0, 0.55f, box);
    kit.Box(area.Grown(-0.1f), 0.5f, 0.07f, Soil);
    AlongArea(area.Grown(-0.05f), radius * 2.1f,
              [&](Vec3 foot) { Bush(kit, foot + Vec3::Up * 0.72f, radius, flowers); });
    kit.Block(area);
}

void FlowerBed(Kit& kit, Spot spot, float radius) {
    const auto here = kit.At(spot);
    kit.Lathe({}, {{radius, 0}, {radius, 0.3f}, {radius - 0.2f, 0.3f}}, White);
    // The soil reaches 1 cm under the rim's lip and lies 1 cm lower, so no gap shows between them.
    kit.Lathe({}, {{radius - 0.19f, 0.29f}, {0, 0.29f}}, Soil);
    for (int i = 0; i < 5; ++i) {
        const Vec3 center = Quat::Yaw(i * 72.0f) * Vec3{0, 0.35f, radius * 0.55f};
        Bush(kit, center, radius * 0.34f, i % 2 ? ApricotBlossom : Red);
    }
    Bush(kit, {0, 0.6f, 0}, radius * 0.42f, PaperFlower);
    // A square for a round bed: its sides are at 0.8 of the radius and its corners at about 1.13.
    kit.Block(Area::Around(radius * 1.6f, radius * 1.6f));
}

void PottedPalm(Kit& kit, Spot spot, Color pot) {
    const auto here = kit.At(spot);
    kit.Lathe({}, {{0.26f, 0}, {0.4f, 0.7f}, {0.32f, 0.7f}}, pot, 8);
    kit.Lathe({}, {{0.37f, 0.68f}, {0.06f, 0.7f}, {0.04f, 1.2f}}, Soil, 6);
    Fronds(kit, {0, 1.1f, 0}, 8, 1.05f, 80);
    kit.Block(Area::Around(0.5f, 0.5f));
}

void Kumquat(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Lathe({}, {{0.22f, 0}, {0.38f, 0.3f}, {0.32f, 0.55f}, {0, 0.5f}}, "#2c66b8"_rgb, 8);
    kit.Pipe({{0, 0.5f, 0}, {0, 0.9f, 0}}, 0.05f, DarkWood);
    kit.Clump({0, 1.3f, 0}, {0.48f, 0.62f, 0.48f}, DeepLeaf);
    // The spots lie on a slightly larger ball 0.1 m lower, with its top at the same 1.92 m, so
    // they stand out from the crown.
    Blossoms(kit, {0, 1.2f, 0}, {0.5f, 0.72f, 0.5f}, 12, 0.1f, Orange);
    kit.Block(Area::Around(0.5f, 0.5f));
}

void Lotus(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    for (int i = 0; i < 3; ++i) {
        // Each pad is farther out and 2 cm higher than the last, so overlapping pads do not share
        // a plane.
        const Vec3 pad = Quat::Yaw(i * GoldenAngle) * Vec3{0, 0.03f + i * 0.02f, 0.3f + i * 0.2f};
        kit.Lathe(pad, {{kit.Range(0.3f, 0.5f), 0.03f}, {0, 0}}, i % 2 ? Leaf : DeepLeaf, 7);
    }
    kit.Lathe({}, {{0, 0.1f}, {0.26f, 0.4f}, {0.1f, 0.34f}, {0, 0.58f}}, "#ff9ec7"_rgb, 6);
}

}  // namespace Town
