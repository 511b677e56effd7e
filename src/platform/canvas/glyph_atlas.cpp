#include "platform/canvas/glyph_atlas.h"

namespace {

constexpr int SolidSize = 4;
/// Shelves come in multiples of this height, so that glyphs of near sizes share one.
constexpr int ShelfStep = 8;

}  // namespace

GlyphAtlas::GlyphAtlas(int size, int gap) : size(size), gap(gap) {
    Clear();
}

GlyphAtlas::Rows GlyphAtlas::ChangedSince(int copyVersion) const {
    int first = 0;
    int end = size;
    if (copyVersion == version) return {};

    while (first < end && rowVersions[first] <= copyVersion) ++first;
    while (first < end && rowVersions[end - 1] <= copyVersion) --end;
    return {first, end - first};
}

Rect GlyphAtlas::Solid() const {
    const float middle = (gap + SolidSize / 2.0f) / size;
    return {middle, middle, 0, 0};
}

std::optional<Rect> GlyphAtlas::Add(const std::uint8_t* top, int width, int height, int pitch) {
    Shelf* shelf = ShelfFor(width + gap, height + gap);
    if (!shelf) return std::nullopt;

    const int x = shelf->used;
    shelf->used += width + gap;
    ++version;
    for (int row = 0; row < height; ++row) {
        const int y = shelf->y + height - 1 - row;
        std::copy_n(top + row * pitch, width, &pixels[y * size + x]);
        rowVersions[y] = version;
    }

    const float texel = 1.0f / size;
    return Rect{x * texel, shelf->y * texel, width * texel, height * texel};
}

void GlyphAtlas::Clear() {
    ++generation;
    pixels.assign(size * size, 0);
    rowVersions.assign(size, ++version);
    shelves.clear();

    const std::vector<std::uint8_t> solid(SolidSize * SolidSize, 255);
    Add(solid.data(), SolidSize, SolidSize, SolidSize);
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= size) return &shelf;
    }

    const int y = shelves.empty() ? gap : shelves.back().y + shelves.back().height;
    if (y + height > size || gap + width > size) return nullptr;
    return &shelves.emplace_back(Shelf{.y = y, .height = height, .used = gap});
}
