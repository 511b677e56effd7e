#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/canvas/align.h"

enum class Axes { Width, Height, Both };

/// Inner margins.
struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    /// Along x they begin at the left, along y at the top.
    float Before(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// The same margin left and right, and the same above and below.
constexpr Margins Pad(float sides, float ends) {
    return {sides, sides, ends, ends};
}

/// How an element lines up its children.
struct Flow {
    Margins margins;
    float spacing = 0;
    Align align = Align::UpperLeft;
    /// Every child is flexible in width; in a row they are also all as high as the highest.
    bool expand = false;
};

/// Cells of one size, filled row by row from the upper left.
struct Grid {
    int columns = 1;
    Vec2 cell;
    Vec2 spacing;
};

/// What an element asks of the layout in place of what its content would. A minimum never goes
/// below that of the content; a maximum limits the preferred size.
struct Sizing {
    std::optional<float> minW, minH;
    std::optional<float> prefW, prefH;
    std::optional<float> maxW, maxH;
    std::optional<float> flexW, flexH;

    bool operator==(const Sizing&) const = default;
};

/// What an element asks for along one axis.
struct Demand {
    float min = 0;
    float preferred = 0;
    float flexible = 0;

    Demand With(const Sizing& sizing, int axis) const;
};

/// Shares a length out. Rigid entries get their preferred size, or as near it as there is room for.
/// Flexible ones share the rest by their weights alone, so that equal weights make equal cells.
std::vector<float> Distribute(std::span<const Demand> demands, float length);
