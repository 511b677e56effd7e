/*
 * Turns catalog values into text and ranks cosmetics by rarity. The enumerator names are picked by
 * position, so each array has to follow the order of its enum in records.h. Live content matches
 * its slots and sources against these same names.
 */
#include "catalog/records.h"

#include "catalog/config.h"
#include "platform/core/text.h"

std::string NameOf(MType type) {
    constexpr std::array Names = {"Run", "Bike", "Bench", "Squat", "Pull"};
    return ClampedAt(Names, static_cast<int>(type));
}

std::string NameOf(Slot slot) {
    constexpr std::array Names = {"Shirt", "Pants", "Shoes",  "Hair",    "Head", "Ears",
                                  "Hands", "Pose",  "Effect", "Glasses", "Pet"};
    return ClampedAt(Names, static_cast<int>(slot));
}

std::string NameOf(Src source) {
    constexpr std::array Names = {"Default", "Shop", "Event", "Season", "Vip", "Special", "Wheel"};
    return ClampedAt(Names, static_cast<int>(source));
}

std::string CosItem::PriceText() const {
    // An item priced in both currencies shows only its diamonds.
    if (kim > 0) return Format("{} Kim cương", kim);
    if (whey > 0) return Format("{} Whey", whey);
    return "Miễn phí";
}

int CosItem::Rarity() const {
    if (rar >= 0) return rar;
    // Source outranks price: an event item at 400 diamonds stays at 2, while a shop item at 299
    // reaches 3. Nothing computed here gives 4, so that tier takes a fixed rar.
    if (src == Src::Event || src == Src::Season) return 2;
    if (src == Src::Vip || src == Src::Special) return 3;
    if (kim >= 299) return 3;
    if (kim >= 129) return 2;
    return kim >= 1 || whey >= 100 ? 1 : 0;
}

std::string CosItem::RarityTag() const {
    const int tier = Rarity();
    return Format("<color={}><b>{}</b></color>", Config::RarityHex[tier],
                  Config::RarityNames[tier]);
}

std::string Reward::Text() const {
    if (!item.empty()) {
        const CosItem* cosmetic = Config::Cos(item);
        // An id that is not in the catalog is shown as it is.
        return cosmetic && !cosmetic->name.empty() ? cosmetic->name : item;
    }
    return kim > 0 ? Format("+{} Kim cương", kim) : Format("+{} Whey", whey);
}
