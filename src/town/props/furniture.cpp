/*
 * Models street and lounge furniture from Kit primitives, in local frames that At and Turned open
 * and that last as long as the variable holding them. Solid pieces are given by the middle of
 * their base, and flat layers step towards -z, the front, so that they do not fight for the same
 * depth. Garland spaces out its line and calls Hang at the inner points, TeaTable is made of
 * Stools, and many pieces also Block their footprint in the same frame.
 */
#include "town/props/furniture.h"

namespace Town {
namespace {

constexpr Color Iron = "#24514a"_rgb;
constexpr Color FlagRed = "#e0261c"_rgb;
constexpr Color LanternColors[] = {"#ff4a36"_rgb, "#ffc533"_rgb, "#ff6fae"_rgb, "#ff8a2b"_rgb};
/// The camera looks over a wall no higher than this.
constexpr float LowWall = 2.2f;

// Draws one hanging at the origin of a frame that Garland has placed on the line, with z running
// along it. The index picks colours and shapes, and starts at 1.
void Hang(Kit& kit, Trim trim, int index) {
    switch (trim) {
        case Trim::Bare: break;
        case Trim::Bulbs:
            kit.Lathe({}, {{0, -0.28f}, {0.12f, -0.16f}, {0, 0}}, Glowing(Lamplight), 5);
            break;
        case Trim::Lanterns: Lantern(kit, {}, LanternColors[index % 4]); break;
        case Trim::Pennants:
            kit.Sheet({{0, 0, -0.26f}, {0, 0, 0.26f}, {0, -0.55f, 0}}, Bright(index));
            break;
        case Trim::Laundry:
            // Two overlapping sheets in one colour and plane. An odd index widens the upper one to
            // 0.4 either side, like sleeves; an even one gives 0.24, barely more than the 0.23
            // below. As cloth is initialised here without braces, no case label can follow this
            // one.
            const Color cloth = Lerp(kit.Pick(Brights), White, 0.25f);
            for (const Vec2 half : {Vec2{0.23f, -0.75f}, Vec2{index % 2 ? 0.4f : 0.24f, -0.27f}}) {
                kit.Sheet(
                    {{0, 0, -half.x}, {0, 0, half.x}, {0, half.y, half.x}, {0, half.y, -half.x}},
                    cloth);
            }
            break;
    }
}

float SpacingOf(Trim trim) {
    if (trim == Trim::Bare) return 2.5f;
    if (trim == Trim::Lanterns) return 1.4f;
    return trim == Trim::Pennants ? 0.7f : 0.95f;
}

}  // namespace

void Signboard(Kit& kit, Vec3 center, Vec2 size, const Lettering& lettering) {
    const auto here = kit.Turned(center, {});
    // The whole box is in the ink colour, and the panel is 0.12 smaller, which leaves a border
    // 0.06 wide.
    kit.Box({0, -size.y / 2, -0.07f}, {size.x, size.y, 0.14f}, lettering.ink);
    kit.Panel({0, 0, -0.155f}, size - Vec2{0.12f, 0.12f}, lettering.board);
    if (lettering.subtitle.empty()) {
        kit.Text({0, 0, -0.18f}, size * 0.84f, lettering.title, lettering.ink);
        return;
    }
    kit.Text({0, size.y * 0.11f, -0.18f}, size * Vec2{0.86f, 0.58f}, lettering.title,
             lettering.ink);
    kit.Text({0, size.y * -0.27f, -0.18f}, size * Vec2{0.95f, 0.26f}, lettering.subtitle,
             lettering.ink);
}

void StandingSign(Kit& kit, Spot spot, const Lettering& lettering) {
    const auto here = kit.At(spot);
    kit.Block(Area::Around(0.7f, 0.4f));
    for (const float side : Sides) {
        // The two leaves hang from one ridge at 1.3 and lean apart by 12 degrees each. At that
        // slope a length of 1.33 drops 1.33 * cos 12° = 1.30, just to the ground.
        const auto leaf = kit.Turned({0, 1.3f, 0}, {12, side < 0 ? South : North, 0});
        kit.Box({0, -1.33f, -0.03f}, {0.95f, 1.33f, 0.05f}, Wood);
        kit.Panel({0, -0.56f, -0.07f}, {0.82f, 0.98f}, lettering.board);
        kit.Text({0, -0.56f, -0.09f}, {0.76f, 0.8f}, lettering.title, lettering.ink);
    }
}

void Awning(Kit& kit, Vec3 top, float width, float reach, Color color) {
    // An odd number, so both outer stripes have the given colour: a width of 3 makes 7 stripes.
    const int stripes = RoundToInt(width / 1.0f) * 2 + 1;
    const Vec3 across = Vec3::Right * (width / stripes);
    const Vec3 slope{0, -reach * 0.35f, -reach};
    const Vec3 hem = Vec3::Down * 0.16f;
    for (int i = 0; i < stripes; ++i) {
        const Color cloth = i % 2 ? White : color;
        // Half the stripes lie to the left, so top is the middle of the back edge.
        const Vec3 back = top + across * (i - stripes / 2.0f);
        const Vec3 edge = back + slope;
        kit.Sheet({edge, back, back + across, edge + across}, cloth);
        kit.Face(
            {edge + hem, edge, edge + across, edge + across + hem, edge + across / 2 + hem * 1.7f},
            cloth);
    }
}

void Flag(Kit& kit, Vec3 top, float width) {
    const float height = width * 2 / 3;
    // One face for each way of looking, so the star shows in front of the cloth from both.
    for (const float yaw : {South, North}) {
        const auto side = kit.Turned(top + Vec3{width / 2, -height / 2, 0}, {0, yaw, 0});
        kit.Panel({}, {width, height}, FlagRed);
        kit.Star({0, 0, -0.015f}, height * 0.32f, Yellow);
    }
}

void Lantern(Kit& kit, Vec3 hook, Color color) {
    const Vec3 foot = hook + Vec3::Down * 0.66f;
    kit.Lathe(foot, {{0.07f, 0}, {0.23f, 0.2f}, {0.25f, 0.4f}, {0.09f, 0.56f}}, Glowing(color), 6);
    kit.Lathe(foot, {{0.12f, 0.54f}, {0, 0.68f}}, DarkWood, 5);
    kit.Lathe(foot, {{0.05f, -0.22f}, {0.02f, 0.02f}}, Gold, 3);
}

void Garland(Kit& kit, Vec3 from, Vec3 to, Trim trim, float sag) {
    // At least three steps, so that something hangs even on a short line. Seven metres of lanterns
    // make 7 / 1.4 = 5 steps and carry 4 lanterns.
    const int steps = std::max(RoundToInt(Distance(from, to) / SpacingOf(trim)), 3);
    const float heading = Quat::Look((to - from).Flat()).YawDegrees();
    Vec3 last = from;
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        // 4t(1 - t) is a parabola that is 0 at both ends and 1 in the middle, where the line hangs
        // the full sag below the straight one.
        const Vec3 point = Lerp(from, to, t) + Vec3::Down * (sag * 4 * t * (1 - t));
        kit.Pipe({last, point}, 0.022f, Ink);
        last = point;
        // The last segment is drawn by now, and nothing hangs at the end point.
        if (step == steps) break;

        const auto hook = kit.Turned(point, {0, heading, 0});
        Hang(kit, trim, step);
    }
}

void LampPost(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Lathe({}, {{0.24f, 0}, {0.2f, 0.6f}, {0.08f, 0.8f}, {0.06f, 4}, {0, 4.2f}}, Iron, 6);
    for (const float side : Sides) {
        kit.Pipe({{0, 3.2f, 0}, {side * 0.55f, 3.35f, 0}, {side * 0.55f, 3.6f, 0}}, 0.04f, Iron);
        kit.Ball({side * 0.55f, 3.8f, 0}, 0.26f, Glowing(Lamplight));
    }
    kit.Block(Area::Around(0.3f, 0.3f));
}

void Stool(Kit& kit, Spot spot, Color color) {
    const auto here = kit.At(spot);
    kit.Box({0, 0.34f, 0}, {0.42f, 0.12f, 0.42f}, color);
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const auto leg = kit.Turned({}, {0, yaw, 0});
        kit.Sheet({{-0.04f, 0, -0.31f},
                   {-0.1f, 0.35f, -0.22f},
                   {0.1f, 0.35f, -0.22f},
                   {0.04f, 0, -0.31f}},
                  color);
    }
}

void TeaTable(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    const bool redTable = kit.Roll(2) == 0;
    {
        // A stool scaled by 1.6 serves as the table: its seat top goes from 0.46 to about 0.74,
        // where the tea things stand. The braces end the scale before the stools round it are
        // made.
        const auto larger = kit.At({}, 1.6f);
        Stool(kit, {}, redTable ? Red : Blue);
    }
    kit.Drum({-0.14f, 0.73f, -0.1f}, 0.07f, 0.2f, Gold);
    kit.Lathe({0.12f, 0.73f, 0.08f}, {{0.08f, 0}, {0.17f, 0.13f}, {0, 0.1f}}, White, 6);
    for (const float side : Sides) {
        Stool(kit, {side * 0.8f, kit.Range(-0.2f, 0.2f), kit.Range(0, 90)}, redTable ? Blue : Red);
    }
    kit.Block(Area::Around(1.7f, 0.6f));
}

void Parasol(Kit& kit, Spot spot, Color color) {
    constexpr int Panels = 10;
    const auto here = kit.At(spot);
    kit.Drum({}, 0.25f, 0.14f, White);
    kit.Pipe({{}, {0, 3.35f, 0}}, 0.04f, White);
    const Vec3 left{0, 2.7f, 1.45f};
    const Vec3 right = Quat::Yaw(360.0f / Panels) * left;
    const Vec3 hem = Vec3::Down * 0.16f;
    // Panels is even, so the colours still alternate where the last panel meets the first.
    for (int i = 0; i < Panels; ++i) {
        const auto panel = kit.At({.yaw = 360.0f * i / Panels});
        kit.Sheet({left, right, {0, 3.25f, 0}}, i % 2 ? White : color);
        kit.Face({left + hem, right + hem, right, left}, i % 2 ? White : color);
    }
}

void ParkBench(Kit& kit, Spot spot, Color slats) {
    const auto here = kit.At(spot);
    for (const float side : Sides) {
        kit.Box({side * 0.9f, 0, 0}, {0.14f, 0.5f, 0.62f}, Iron);
        kit.Beam({side * 0.9f, 0.4f, 0.3f}, {side * 0.9f, 1.2f, 0.42f}, 0.1f, Iron);
        kit.Box({0, 0.5f, side * 0.17f - 0.03f}, {2.3f, 0.08f, 0.29f}, slats);
        kit.Box({0, 0.86f + side * 0.15f, 0.3f + side * 0.02f}, {2.3f, 0.24f, 0.07f}, slats);
    }
    kit.Block(Area::Around(2.2f, 0.7f));
}

void Lounger(Kit& kit, Spot spot, Color cushion) {
    const auto here = kit.At(spot);
    kit.Box({0, 0, 0}, {0.9f, 0.28f, 2.2f}, Wood);
    kit.Soft({0, 0.28f, -0.38f}, {0.82f, 0.14f, 1.45f}, White);
    kit.Wheel({0, 0.52f, -0.75f}, 0.12f, 0.55f, cushion);
    // Done before the back's frame opens, which would tilt and shift the area.
    kit.Block(Area::Around(0.9f, 2.2f));
    const auto back = kit.Turned({0, 0.28f, 0.35f}, {-35, 0, 0});
    kit.Soft({0, 0, 0.45f}, {0.82f, 0.14f, 0.95f}, White);
    kit.Soft({0, 0.14f, 0.68f}, {0.56f, 0.12f, 0.34f}, cushion);
}

void Sofa(Kit& kit, Spot spot, Color cushion) {
    const auto here = kit.At(spot);
    kit.Soft({0, 0.08f, 0}, {2.5f, 0.45f, 1}, Cream, 0.12f);
    kit.Soft({0, 0.4f, 0.4f}, {2.5f, 0.7f, 0.3f}, Cream, 0.12f);
    for (const float side : Sides) {
        kit.Soft({side * 1.25f, 0, 0.02f}, {0.26f, 0.8f, 1.08f}, Wood, 0.08f);
        kit.Soft({side * 0.65f, 0.52f, 0.16f}, {0.6f, 0.5f, 0.22f}, cushion, 0.1f);
    }
    kit.Block(Area::Around(2.7f, 1));
}

void Bin(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Lathe({}, {{0.3f, 0}, {0.38f, 0.95f}}, Green, 8);
    // Begins 0.03 below the rim and 0.04 outside it, so the lid overlaps the bin without a gap.
    kit.Lathe({}, {{0.42f, 0.92f}, {0.4f, 1.05f}, {0, 1.16f}}, Yellow, 8);
    kit.Block(Area::Around(0.5f, 0.5f));
}

void Hydrant(Kit& kit, Spot spot) {
    const auto here = kit.At(spot);
    kit.Lathe({}, {{0.2f, 0}, {0.18f, 0.7f}, {0.12f, 0.86f}, {0, 0.92f}}, Red);
    kit.Wheel({0, 0.55f, 0}, 0.09f, 0.58f, Yellow);
    kit.Block(Area::Around(0.4f, 0.4f));
}

void Cat(Kit& kit, Spot spot, Color fur) {
    const auto here = kit.At(spot);
    kit.Blob({0, 0.16f, 0}, {0.36f, 0.2f, 0.25f}, fur);
    kit.Ball({0.3f, 0.25f, -0.12f}, 0.17f, fur);
    kit.Ball({0.32f, 0.2f, -0.25f}, 0.07f, White);
    for (const float side : Sides) {
        kit.Lathe({0.3f + side * 0.09f, 0.35f, -0.12f}, {{0.07f, 0}, {0, 0.15f}}, fur * 0.8f, 4);
    }
    kit.Pipe({{-0.3f, 0.08f, 0}, {-0.36f, 0.06f, -0.24f}, {-0.05f, 0.06f, -0.34f}}, 0.05f, White);
}

void Wall(Kit& kit, Area area, float height, Paint paint, Color coping) {
    kit.Box(area, 0, height, paint);
    kit.Box(area.Grown(0.06f), height, 0.14f, coping);
    // The coping is not counted: a wall of exactly 2.2 gets only a Block, though it stands 2.34
    // tall with it.
    if (height > LowWall) {
        kit.Barrier(area, height);
    } else {
        kit.Block(area);
    }
}

void GlassRail(Kit& kit, Vec3 from, Vec3 to, Color rail) {
    const Vec3 up = Vec3::Up * 1.3f;
    // At least one bay, which keeps the division below valid when the ends are close. Nine metres
    // make 4 bays with 5 posts, 2.25 apart.
    const int bays = std::max(RoundToInt(Distance(from, to) / 2.2f), 1);
    for (int i = 0; i <= bays; ++i) {
        kit.Box(Lerp(from, to, static_cast<float>(i) / bays), {0.1f, up.y, 0.1f}, rail);
    }
    kit.Rod(from + up, to + up, 0.06f, rail);
    kit.Sheet({from, from + up, to + up, to}, {Pane.WithAlpha(0.3f), Surface::Glass});
}

}  // namespace Town
