/*
 * Extends the shop by recolouring its garments. MakeVariants walks the items in order, TypeName
 * decides whether a garment has colours, and Recolored builds the new id, name and price. The
 * starting swatch comes from the item's id, so the choice depends on the tables alone and not on
 * the run.
 */
#include "catalog/color_variants.h"

#include <climits>
#include <set>

#include "platform/core/lists.h"
#include "platform/core/random.h"

namespace Config {

namespace {

struct Swatch {
    const char* suffix;
    const char* word;
    Color color;
};

// The suffix becomes part of a variant's id. Adding, removing or reordering swatches changes which
// ids are made, and saves hold those ids.
constexpr Swatch Swatches[] = {
    {"den", "đen", "#1e2026"_rgb},
    {"trang", "trắng", "#f2f2f2"_rgb},
    {"do", "đỏ", "#d62828"_rgb},
    {"navy", "xanh navy", "#24365c"_rgb},
    {"hong", "hồng", "#ff6fae"_rgb},
    {"vang", "vàng", "#f5c542"_rgb},
    {"xanhla", "xanh lá", "#2e9d5b"_rgb},
    {"tim", "tím", "#8e5bd8"_rgb},
    {"cam", "cam", "#ff7a1a"_rgb},
    {"xam", "xám", "#8a8f98"_rgb},
    {"ngoc", "xanh ngọc", "#06d6a0"_rgb},
    {"nau", "nâu", "#8a5a3b"_rgb},
    {"bacha", "bạc hà", "#9be7c4"_rgb},
    {"dobordeaux", "đỏ rượu", "#7b1e3a"_rgb},
    {"xanhduong", "xanh dương", "#2f80ed"_rgb},
    {"kem", "kem", "#efe3c8"_rgb},
};

constexpr int VariantsPerItem = 3;
/// Shares no factor with the number of swatches, so the walk visits each once.
constexpr int SwatchStride = 5;
constexpr float KimDiscount = 0.85f;
constexpr int LowestKim = 39;
constexpr float WheyMarkup = 1.3f;

/// What the garment is called, without its colour; empty for one that comes in no other colours.
std::string TypeName(const CosItem& item) {
    constexpr int AnyStyle = -1;
    constexpr struct {
        Slot slot;
        int style;
        const char* noun;
    } Nouns[] = {
        {Slot::Shirt, 0, "Áo ba lỗ"},       {Slot::Shirt, 1, "Áo thun"},
        {Slot::Shirt, 3, "Hoodie"},         {Slot::Shirt, 4, "Áo khoác"},
        {Slot::Pants, 1, "Quần short"},     {Slot::Pants, AnyStyle, "Quần jogger"},
        {Slot::Shoes, AnyStyle, "Giày"},    {Slot::Head, 1, "Nón lưỡi trai"},
        {Slot::Head, 2, "Băng đô"},         {Slot::Head, 6, "Mũ len"},
        {Slot::Ears, AnyStyle, "Tai nghe"}, {Slot::Hands, AnyStyle, "Găng tay"},
        {Slot::Glasses, 0, "Kính râm"},     {Slot::Glasses, 1, "Kính thể thao"},
    };
    // The first match wins, so an exact style must stand before the AnyStyle row of its slot:
    // pants of style 1 are shorts, and all others are joggers.
    for (const auto& [slot, style, noun] : Nouns) {
        if (slot == item.slot && (style == AnyStyle || style == item.style)) return noun;
    }
    return "";
}

int NearestTen(float price) {
    return RoundToInt(price / 10) * 10;
}

// The variant keeps its base's currency. At 59 diamonds, 59 * 0.85 = 50.15 rounds to 50, less 1
// gives 49, and the result never falls below 39. At 70 Whey, 70 * 1.3 = 91 rounds to 90.
CosItem Recolored(const CosItem& base, const Swatch& swatch) {
    const bool forKim = base.kim > 0;
    return {.id = base.id + "_" + swatch.suffix,
            .name = TypeName(base) + " " + swatch.word,
            .slot = base.slot,
            .color = swatch.color,
            .style = base.style,
            .whey = forKim ? 0 : NearestTen(base.whey * WheyMarkup),
            .kim = forKim ? std::max(LowestKim, NearestTen(base.kim * KimDiscount) - 1) : 0,
            .src = Src::Shop,
            .baseId = base.id};
}

}  // namespace

void MakeVariants(std::list<CosItem>& items) {
    std::set<std::string> usedNames;
    // Every existing name is reserved first, so no variant repeats a garment that the table
    // already has.
    for (const CosItem& item : items) usedNames.insert(item.name);

    // Kept apart until the end, because variants are shop items too and the loop would recolour
    // them again.
    std::list<CosItem> variants;
    for (const CosItem& base : items) {
        if (base.src != Src::Shop || TypeName(base).empty()) continue;

        // The mask clears the sign bit, as a negative remainder would index before the table.
        const int first = (SeedFromText(17, base.id) & INT_MAX) % Count(Swatches);
        int made = 0;
        for (int attempt = 0; attempt < Count(Swatches) && made < VariantsPerItem; ++attempt) {
            // With 16 swatches and a first of 14, the walk goes 14, 3, 8, 13 and so on.
            const Swatch& swatch = Swatches[(first + attempt * SwatchStride) % Count(Swatches)];
            CosItem variant = Recolored(base, swatch);
            // A taken name uses up an attempt but not a variant, so a garment may end with fewer
            // than three.
            if (!usedNames.insert(variant.name).second) continue;

            variants.push_back(std::move(variant));
            ++made;
        }
    }
    // Moves the list nodes, so items already in the list stay where they are in memory.
    items.splice(items.end(), variants);
}

}  // namespace Config
