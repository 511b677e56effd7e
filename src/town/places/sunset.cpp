/*
 * Builds the backdrop round the rooftop: a vertex-coloured sky dome, a glowing sun and clouds just
 * inside it, and a model city at CityLevel. BuildSunset gives Dome the rooftop object itself, then
 * opens one Kit that the other builders share. Everything is laid out round the local origin and
 * measured against SkyRadius, and RiverAt ties the water to the gap left between the houses.
 */
#include "town/places/sunset.h"

#include "platform/scene/renderers.h"
#include "platform/scene/shapes.h"
#include "town/kit/solids.h"
#include "town/props/houses.h"

namespace Town {
namespace {

constexpr Color Facades[] = {"#8f86d0"_rgb, "#c596cf"_rgb, "#f0b5b0"_rgb, "#7f9ad6"_rgb,
                             "#ffd9b8"_rgb};
constexpr float BlockSize = 8.5f;

/// The sky's colour at each height, from the ground up.
constexpr struct {
    float y;
    Color color;
} SkyBands[] = {
    // clang-format off
    {CityLevel, "#f79a92"_rgb},
    {-8, "#ffc27a"_rgb},
    {-1, "#ffa860"_rgb},
    {8, "#ff7f8a"_rgb},
    {18, "#c261c4"_rgb},
    {34, "#6a4cc0"_rgb},
    {90, "#3b3598"_rgb},
    // clang-format on
};

void Dome(Object& parent) {
    constexpr int Sectors = 24;
    std::vector<Vec2> profile;
    for (const auto& band : SkyBands) profile.push_back({SkyRadius, band.y});

    Mesh dome = Solids::Lathe(profile, Sectors);
    for (std::size_t i = 0; i < dome.positions.size(); ++i) {
        // Relies on Lathe emitting one ring of Sectors vertices per profile point, in order and
        // without a repeated seam vertex: vertex 30 is in ring 30 / 24 = 1 and takes the second
        // band.
        dome.colors.push_back(SkyBands[i / Sectors].color.Bytes());
    }
    const MaterialPtr unlit = Share(
        {.color = Color::Black, .smoothness = 0, .emission = Color::White, .doubleSided = true});
    Object& object = *CreateMeshObject("Bau troi", &parent, Share(std::move(dome)), unlit);
    object.layer = parent.layer;
    CastNoShadow(object);
}

void SunAndClouds(Kit& kit) {
    constexpr float Distance = SkyRadius - 3;
    kit.Dot({6, 2, Distance}, 9.5f, Glowing("#ffb066"_rgb));
    kit.Dot({6, 2, Distance - 1}, 7, Glowing("#fff0b0"_rgb));
    for (int i = 0; i < 16; ++i) {
        const auto bearing = kit.At({.yaw = i * 22.5f - 7});
        const Vec3 middle{0, kit.Range(7, 20), Distance - 4};
        kit.Blob(middle, {kit.Range(6, 10), 0.8f, 1}, Glowing("#f7a9a0"_rgb));
        kit.Blob(middle + Vec3{2.5f, 0.9f, 0}, {4, 0.9f, 1}, Glowing("#f7b9a8"_rgb));
    }
}

float RiverAt(float x) {
    return 52 + 13 * std::sin(x / 24);
}

void City(Kit& kit) {
    kit.Patch({}, SkyRadius + 2, "#7a6aa8"_rgb, 0);
    for (float x = -90; x < 90; x += 6) {
        kit.Face({{x, 0.2f, RiverAt(x) - 6},
                  {x, 0.2f, RiverAt(x) + 6},
                  {x + 6, 0.2f, RiverAt(x + 6) + 6},
                  {x + 6, 0.2f, RiverAt(x + 6) - 6}},
                 Glowing("#f2a988"_rgb));
    }
    for (float line = -11.5f; line < 12; ++line) {
        // The chord of the sky's circle at this street. The outermost line, 11.5 * 8.5 = 97.75,
        // still lies inside radius 100 and gives about 42; one more line would make the root
        // negative.
        const float length =
            2 * std::sqrt(SkyRadius * SkyRadius - line * line * BlockSize * BlockSize);
        kit.Ground(Area::At(line * BlockSize, 0, 0.5f, length), Glowing(Gold), 12);
        kit.Ground(Area::At(0, line * BlockSize, length, 0.5f), Glowing(Gold), 12);
    }
    for (int i = 0; i < 21 * 21; ++i) {
        const int row = i / 21;
        const Vec3 foot{(i % 21 - 10) * BlockSize, 0, (row - 10) * BlockSize};
        const float distance = foot.Length();
        // Keeps the middle open, stays 10 short of the dome, and leaves 9 either side of the
        // river's centre line, measured along z.
        if (distance < 20 || distance > SkyRadius - 10 || std::abs(foot.z - RiverAt(foot.x)) < 9)
            continue;

        const bool tall = distance > 40 && kit.Roll(3) == 0;
        const Vec3 size{kit.Range(4, 6.4f), tall ? kit.Range(11, 20) : kit.Range(3, 9),
                        kit.Range(4, 6.4f)};
        Highrise(kit, foot, size, kit.Pick(Facades), 1.9f);
    }
}

/// The two that everybody knows: the bundle of bamboo, and the lotus bud with its landing pad.
void Landmarks(Kit& kit) {
    for (int i = 0; i < 5; ++i) {
        // The first tower stands in the middle at full height; the other four go round it a
        // quarter turn apart and 3.5 lower in turn, from 27.5 down to 17.
        const Vec3 foot = Vec3{-11, 0, 78} + Quat::Yaw(i * 90.0f) * Vec3{0, 0, i ? 1.8f : 0};
        Highrise(kit, foot, {2.4f, 31 - i * 3.5f, 2.4f}, "#6f6cc0"_rgb, 2.2f);
    }
    kit.Lathe({-11, 32, 78}, {{0.3f, 0}, {0, 6}}, Glowing(White));
    kit.Lathe({19, 0, 74}, {{2.6f, 0}, {3.1f, 10}, {2.6f, 20}, {1.3f, 27}, {0, 29}}, "#6f86d0"_rgb,
              10);
    kit.Lathe({16, 21, 73}, {{0, -0.8f}, {2.8f, 0}, {0, 0.1f}}, White, 12);
}

}  // namespace

void BuildSunset(Object& rooftop) {
    Dome(rooftop);
    Kit kit(Group("Thanh pho", rooftop), {.shadows = false});
    SunAndClouds(kit);
    // Lowers the frame for the city alone, so the sun and clouds, built before this, stay at
    // rooftop height.
    const auto below = kit.At({.y = CityLevel});
    City(kit);
    Landmarks(kit);
}

}  // namespace Town
