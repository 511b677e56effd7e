#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

/// A square of one-byte coverage texels that glyphs are packed into, shelf by shelf. It never
/// grows: when it is full, its owner clears it.
class GlyphAtlas {
public:
    struct Rows {
        int first = 0;
        int count = 0;
    };

    /// The gap is the number of empty texels kept between pictures.
    GlyphAtlas(int size, int gap);

    int Size() const { return size; }
    /// Row by row, from the bottom.
    std::span<const std::uint8_t> Pixels() const { return pixels; }

    /// Goes up with every change; never 0.
    int Version() const { return version; }
    /// What a copy made at that version has to fetch again: every row for 0.
    Rows ChangedSince(int copyVersion) const;
    /// Goes up with every `Clear`, which makes all earlier uv rectangles void.
    int Generation() const { return generation; }

    /// A uv rectangle of full coverage.
    Rect Solid() const;

    /// Packs a picture whose rows run from the top. Its uv rectangle, or nothing when it is full.
    std::optional<Rect> Add(const std::uint8_t* top, int width, int height, int pitch);
    void Clear();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* ShelfFor(int width, int height);

    int size;
    int gap;
    int version = 0;
    int generation = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<int> rowVersions;
    std::vector<Shelf> shelves;
};
