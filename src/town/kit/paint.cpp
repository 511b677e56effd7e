/*
 * Makes the material of each surface on first use and keeps it for the whole run. Patterned
 * surfaces get a grey texture, for which Weave asks a shade function about each texel; the shades
 * stay within 0..1, and the vertex colours tint them. The texture repeats, so a pattern has to
 * match itself at opposite edges.
 */
#include "town/kit/paint.h"

#include <cstdint>
#include <map>

namespace Town {
namespace {

constexpr int Texels = 128;

/// 0..1, fixed for each pair of numbers.
float Hash(int x, int y) {
    // Unsigned, so that the products wrap around on overflow instead of being undefined.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393u;
    bits += static_cast<std::uint32_t>(y) * 668265263u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return static_cast<float>((bits ^ bits >> 16) & 0xffff) / 0xffff;
}

/// Soft blotches of that many texels, 0..1, without a seam where the pattern repeats.
float Blotches(int x, int y, int size) {
    const int cells = Texels / size;
    const auto corner = [&](int right, int up) {
        // The size has to divide Texels for the wrap to work: with 32 there are 4 cells, and the
        // right corner of the last is (3 + 1) % 4 = 0, the first again. Adding the size gives each
        // size blotches of its own.
        return Hash((x / size + right) % cells + size, (y / size + up) % cells);
    };
    const float across = static_cast<float>(x % size) / size;
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                static_cast<float>(y % size) / size);
}

/// Slabs of uneven shade with joints between them; every second row is shifted.
float Slabs(int x, int y, int width, int height, int shift) {
    const int row = y / height;
    // In bricks, row 1 is shifted by 16, so its joint falls at x = 16, the middle of the brick
    // below.
    const int along = (x + row % 2 * shift) % Texels;
    if (along % width == 0 || y % height == 0) return 0.74f;
    return 0.9f + 0.1f * Hash(along / width, row);
}

float Grain(int x, int y) {
    return 0.9f + 0.05f * Hash(x, y) + 0.05f * Blotches(x, y, 32);
}

float Lawn(int x, int y) {
    // Half of the 5 metres is lighter, which makes mown stripes 2.5 metres wide.
    const float mown = x < Texels / 2 ? 0.05f : 0;
    return 0.8f + mown + 0.08f * Blotches(x, y, 16) + 0.07f * Blotches(x, y, 2);
}

float Tiles(int x, int y) {
    return Slabs(x, y, 32, 32, 0);
}

/// The cement tile of old houses: four petals in a ring, and a quarter of a dot in each corner.
float FlowerTiles(int x, int y) {
    // Folds each tile of 64 texels onto one quarter, measured from its middle, so a shape drawn
    // once appears in all four.
    const Vec2 p{std::abs(x % 64 - 31.5f), std::abs(y % 64 - 31.5f)};
    const float radius = p.Length();
    const bool petal = Distance(p, {11, 0}) < 7 || Distance(p, {0, 11}) < 7;
    const bool ring = radius > 23 && radius < 27;
    if (petal || Distance(p, {32, 32}) < 11) return 0.66f;
    return ring || std::max(p.x, p.y) > 31 ? 0.8f : 1;
}

float Bricks(int x, int y) {
    return Slabs(x, y, 32, 16, 16);
}

float Planks(int x, int y) {
    // Streaks 32 texels long and one high give the wood its grain.
    return Slabs(x, y, 128, 16, 56) - 0.04f * Hash(x / 32, y);
}

struct Pattern {
    float (*shade)(int x, int y) = nullptr;
    float metres = 0;
};

Pattern PatternOf(Surface surface) {
    switch (surface) {
        case Surface::Grain: return {Grain, 4};
        case Surface::Lawn: return {Lawn, 5};
        case Surface::Tiles: return {Tiles, 4};
        case Surface::FlowerTiles: return {FlowerTiles, 2};
        case Surface::Bricks: return {Bricks, 2.8f};
        case Surface::Planks: return {Planks, 3};
        // Has no shade function, so Weave must not get it: a new surface needs a case here or, if
        // plain, in Describe.
        default: return {};
    }
}

TexturePtr Weave(const Pattern& pattern) {
    auto texture = std::make_shared<Texture>(Texels, Texels);
    texture->repeats = true;
    for (int y = 0; y < Texels; ++y) {
        for (int x = 0; x < Texels; ++x) {
            texture->At(x, y) = (Color::White * pattern.shade(x, y)).Bytes();
        }
    }
    return texture;
}

Material Describe(Surface surface) {
    switch (surface) {
        case Surface::Matte: return {.smoothness = 0.25f};
        case Surface::Gloss: return {.smoothness = 0.8f, .metallic = 0.2f};
        case Surface::Glow: return {.color = Color::White * 0.3f, .emission = Color::White * 1.1f};
        case Surface::Glass: return {.smoothness = 0.9f, .transparent = true};
        default: return {.texture = Weave(PatternOf(surface)), .smoothness = 0.1f};
    }
}

}  // namespace

const MaterialPtr& MaterialOf(Surface surface) {
    static std::map<Surface, MaterialPtr> materials;
    // A first request inserts a null pointer, which is filled below. Later insertions don't move
    // map entries, so the returned reference stays valid.
    MaterialPtr& material = materials[surface];
    if (!material) material = Share(Describe(surface));
    return material;
}

float PatternSize(Surface surface) {
    return PatternOf(surface).metres;
}

}  // namespace Town
