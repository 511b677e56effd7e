/*
 * Paints flat pictures on walls by stacking thin coloured faces towards the viewer at -z. Mural
 * moves the origin to the picture's centre, lays a white border and hands over to one of the
 * scenes. These share Petal for leaf shapes and Coat for depth, and whatever overlaps needs a
 * higher coat to be seen.
 */
#include "town/props/murals.h"

namespace Town {
namespace {

constexpr Vec2 MuralSize{7.6f, 3.8f};

/// Each coat of a picture stands a little before the one under it.
constexpr float Coat(int coat) {
    // A higher coat has a smaller z: coat 0 is at -0.02, coat 5 at -0.08.
    return -0.02f - coat * 0.012f;
}

/// Pointing up from that point, and leaning by that many degrees.
void Petal(Kit& kit, Vec3 root, float lean, float length, Color color) {
    const auto here = kit.Turned(root, {0, 0, lean});
    const float half = length * 0.24f;
    kit.Face({{}, {-half, length * 0.55f, 0}, {0, length, 0}, {half, length * 0.55f, 0}}, color);
}

void LotusPond(Kit& kit) {
    kit.Panel({0, 0, Coat(1)}, MuralSize, "#49c1c9"_rgb);
    // Here z is the length of the petals, not a depth.
    for (const Vec3 flower :
         {Vec3{-2.4f, -0.4f, 1.3f}, Vec3{0, -0.9f, 1.9f}, Vec3{2.5f, 0, 1.2f}}) {
        kit.Dot({flower.x + 0.3f, flower.y - 0.25f, Coat(2)}, 0.7f, Green);
        for (int petal = -2; petal <= 2; ++petal) {
            const int away = std::abs(petal);
            // The upright petal is on coat 5, its neighbours on 4 and the outer pair on 3, so the
            // middle one overlaps the rest.
            Petal(kit, {flower.x, flower.y, Coat(5 - away)}, petal * 36.0f, flower.z,
                  Lerp(White, Pink, 0.3f + away * 0.3f));
        }
    }
}

void Bay(Kit& kit) {
    kit.Panel({0, 0, Coat(1)}, MuralSize, "#ffd68a"_rgb);
    kit.Dot({1.7f, 0.7f, Coat(2)}, 0.9f, Orange);
    for (const Vec2 peak : {Vec2{-2.7f, 1.4f}, Vec2{-1.3f, 0.6f}, Vec2{2.8f, 0.4f}}) {
        const float z = Coat(peak.y > 1 ? 4 : 3);
        kit.Face({{peak.x - 1, -0.9f, z},
                  {peak.x - 0.35f, peak.y, z},
                  {peak.x + 0.3f, peak.y - 0.2f, z},
                  {peak.x + 1, -0.9f, z}},
                 peak.y > 1 ? Green : Teal);
    }
    // Can share coat 3 with the low peaks, as its top edge is at -0.9, where their feet end.
    kit.Panel({0, -1.4f, Coat(3)}, {MuralSize.x, 1}, Blue);
    kit.Panel({0.6f, -1, Coat(4)}, {1.7f, 0.28f}, DarkWood);
    for (const float x : {0.2f, 0.95f}) Petal(kit, {x, -0.85f, Coat(5)}, -12, 1.7f - x * 0.5f, Red);
}

void Kites(Kit& kit) {
    kit.Panel({0, 0, Coat(1)}, MuralSize, "#a5defa"_rgb);
    for (int terrace = 0; terrace < 3; ++terrace) {
        const float z = Coat(2 + terrace);
        const float top = -0.6f - terrace * 0.45f;
        kit.Face({{-3.8f, -1.9f, z},
                  {-3.8f, top - 0.2f, z},
                  {terrace * 2.0f - 2, top + 0.2f, z},
                  {3.8f, top - 0.2f, z},
                  {3.8f, -1.9f, z}},
                 Lerp(Green, Yellow, terrace * 0.4f));
    }
    for (int kite = 0; kite < 3; ++kite) {
        const Vec3 tail{kite * 2.2f - 2.5f, 0.1f + kite % 2 * 0.4f, Coat(6)};
        Stroke(kit, tail, {tail.x - 0.7f, -0.9f, tail.z}, 0.04f, White);
        Petal(kit, tail, -30, 1.4f, kite % 2 ? Orange : Red);
    }
}

void Slogan(Kit& kit) {
    kit.Panel({0, 0, Coat(1)}, MuralSize, Red);
    DrumFace(kit, {-2.2f, 0, Coat(2)}, 1.35f, Yellow, Red);
    kit.Text({1.5f, 0, Coat(3)}, {4.2f, 3}, "DÂN CƯỜNG\nTHÌ\nNƯỚC THỊNH", Yellow);
}

}  // namespace

void Mural(Kit& kit, Vec3 center, int turn) {
    constexpr void (*Scenes[])(Kit&) = {LotusPond, Bay, Slogan, Kites};
    const auto here = kit.Turned(center, {});
    kit.Panel({0, 0, Coat(0)}, MuralSize + Vec2{0.24f, 0.24f}, White);
    // The turn wraps round the four scenes, so turn 5 shows Bay.
    Scenes[turn % std::size(Scenes)](kit);
}

void DrumFace(Kit& kit, Vec3 center, float radius, Color ground, Color line) {
    constexpr int Rays = 12;
    const auto here = kit.Turned(center, {});
    int coat = 0;
    // Discs from large to small in alternating colours, so the larger ones show as rings. The loop
    // leaves coat at 5, which puts the rays on top.
    for (const float ring : {1.0f, 0.94f, 0.88f, 0.64f, 0.59f}) {
        kit.Dot({0, 0, coat * -0.003f}, radius * ring, coat % 2 ? line : ground);
        ++coat;
    }
    for (int ray = 0; ray < Rays; ++ray) {
        const auto turned = kit.Turned({0, 0, coat * -0.003f}, {0, 0, 360.0f * ray / Rays});
        Petal(kit, {}, 0, radius * 0.54f, line);
        // Lies across the ray, halfway between the rings at 0.64 and 0.88.
        Petal(kit, Vec3{-0.11f, 0.76f, 0} * radius, -90, radius * 0.24f, line);
    }
}

void Stroke(Kit& kit, Vec3 from, Vec3 to, float width, Paint paint) {
    // The cross product with the view axis gives the sideways direction within the picture. The
    // two ends must differ, as it is taken from their difference.
    const Vec3 left = Cross(Vec3::Forward, to - from).Normalized() * (width / 2);
    kit.Face({from - left, from + left, to + left, to - left}, paint);
}

}  // namespace Town
