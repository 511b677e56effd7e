#pragma once

#include "platform/core/color.h"
#include "platform/scene/material.h"

namespace Town {

/// The town has one material for each of these. Colour is in the vertices.
enum class Surface {
    Matte,
    Gloss,
    Glow,
    Glass,
    // The rest are grey patterns that repeat across the place, whatever part they are on.
    Grain,
    Lawn,
    Tiles,
    FlowerTiles,
    Bricks,
    Planks,
};

/// What a part is covered with. A colour alone is matte.
struct Paint {
    constexpr Paint(Color color, Surface surface = Surface::Matte)
        : color(color), surface(surface) {}

    Color color;
    Surface surface;
};

constexpr Paint Glossy(Color color) {
    return {color, Surface::Gloss};
}

constexpr Paint Glowing(Color color) {
    return {color, Surface::Glow};
}

/// Shared for the whole run.
const MaterialPtr& MaterialOf(Surface surface);
/// The metres after which its pattern repeats; 0 for a surface without one.
float PatternSize(Surface surface);

// The colours that recur all over town.
inline constexpr Color Orange = "#ff7a1a"_rgb;
inline constexpr Color Red = "#e63946"_rgb;
inline constexpr Color Yellow = "#ffcf3f"_rgb;
inline constexpr Color Green = "#2fae66"_rgb;
inline constexpr Color Teal = "#14b0a6"_rgb;
inline constexpr Color Blue = "#2f80ed"_rgb;
inline constexpr Color Purple = "#9b5de5"_rgb;
inline constexpr Color Pink = "#ff5fa8"_rgb;
inline constexpr Color White = "#f8f6f1"_rgb;
inline constexpr Color Cream = "#fbeccb"_rgb;
inline constexpr Color Ink = "#2b2f3c"_rgb;
inline constexpr Color Steel = "#c3ccd8"_rgb;
inline constexpr Color Stone = "#d8cfc0"_rgb;
inline constexpr Color Wood = "#d39a5c"_rgb;
inline constexpr Color DarkWood = "#875333"_rgb;
inline constexpr Color Straw = "#ecc985"_rgb;
inline constexpr Color Clay = "#d9673f"_rgb;
inline constexpr Color Leaf = "#55b64a"_rgb;
inline constexpr Color Gold = "#e9b949"_rgb;
inline constexpr Color Pane = "#8fd0ea"_rgb;
inline constexpr Color Lamplight = "#ffe2a0"_rgb;

inline constexpr Color Brights[] = {Red, Yellow, Blue, Green, Orange, Pink, Teal, Purple};

/// The bright colours in turn, round and round.
constexpr Color Bright(int index) {
    return Brights[static_cast<unsigned>(index) % std::size(Brights)];
}

}  // namespace Town
