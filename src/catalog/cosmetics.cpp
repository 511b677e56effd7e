/*
 * Holds the cosmetics that the game starts with and answers questions about them by id, slot and
 * rarity. BuiltInCosmetics lists the rows and has MakeVariants append the recoloured ones, and the
 * result fills the live table. Cos, DefaultOf and AuraOf read that table at each call and keep no
 * copies, so they follow changes made to it by live content. The order of the rows matters twice:
 * it decides what a slot shows by default, and which garment gets a colour name first.
 */
#include "catalog/color_variants.h"
#include "catalog/config.h"

namespace Config {

namespace {

/// A row of the table, without a print: prices in Whey and in diamonds, the seasonal event that
/// sells it and a fixed rarity, or -1 to go by source and price.
CosItem C(std::string id, std::string name, Slot slot, Color color, int style, int whey, int kim,
          Src src, std::string ev = "", int rar = -1) {
    // The values go in by position, so they must stay in the order of CosItem's fields. Fields
    // after the rarity keep their defaults. The one shirt with a print therefore spells out its
    // row in braces instead of calling this.
    return {std::move(id), std::move(name), slot, color, style, whey, kim, src, std::move(ev), rar};
}

/// The first `Default` row of a slot is what a new player wears there.
// NOLINTNEXTLINE(readability-function-size): one table
std::list<CosItem> BuiltInCosmetics() {
    using enum Slot;
    using enum Src;
    // A shop row has a price in exactly one currency and 0 in the other, and Recolored relies on
    // it: any diamond price makes the variant cost diamonds. Event rows cost diamonds and name
    // their event. Default, Special, Season, Vip and Wheel rows have no price, so Wheel rows state
    // their rarity, from 1 to 4, instead of leaving it to the price. Slot and style also decide
    // whether a shop row gets variants: hair, poses, pets and effects have none, nor do glasses of
    // style 2.
    std::list<CosItem> items = {
        C("shirt_newbie", "Áo thun sọc Tân thủ", Shirt, "#1fb5a8"_rgb, 5, 0, 0, Default),
        C("shirt_def", "Áo ba lỗ cam", Shirt, "#ff7a1a"_rgb, 0, 0, 0, Default),
        C("shirt_start_blue", "Áo ba lỗ xanh", Shirt, "#2f80ed"_rgb, 0, 0, 0, Default),
        C("shirt_start_grey", "Áo thun xám", Shirt, "#8a8f98"_rgb, 1, 0, 0, Default),
        C("shirt_none", "Cởi trần (nữ: áo bra)", Shirt, "#f3caa2"_rgb, 2, 0, 0, Default),
        C("shirt_black", "Áo ba lỗ đen", Shirt, "#1e2026"_rgb, 0, 60, 0, Shop),
        C("shirt_navy", "Áo thun xanh navy", Shirt, "#24365c"_rgb, 1, 80, 0, Shop),
        C("shirt_white", "Áo thun trắng", Shirt, "#f2f2f2"_rgb, 1, 70, 0, Shop),
        C("shirt_pink", "Áo croptop hồng", Shirt, "#ff6fae"_rgb, 0, 0, 59, Shop),
        C("shirt_neon", "Áo tank xanh neon", Shirt, "#39ff88"_rgb, 0, 0, 69, Shop),
        C("shirt_tet", "Áo Tết đỏ", Shirt, "#d62828"_rgb, 1, 0, 149, Event, "tet"),
        C("shirt_pumpkin", "Áo bí ngô", Shirt, "#ff8c1a"_rgb, 1, 0, 129, Event, "halloween"),
        C("shirt_lime", "Áo thun vàng chanh", Shirt, "#d4e157"_rgb, 1, 70, 0, Shop),
        C("shirt_army", "Áo ba lỗ rằn ri", Shirt, "#556b2f"_rgb, 0, 90, 0, Shop),
        C("shirt_purple", "Áo croptop tím", Shirt, "#8e5bd8"_rgb, 0, 0, 59, Shop),
        C("shirt_hoodie_black", "Hoodie đen", Shirt, "#1e2026"_rgb, 3, 150, 0, Shop),
        C("shirt_hoodie_pink", "Hoodie hồng pastel", Shirt, "#f6a6c8"_rgb, 3, 0, 99, Shop),
        C("shirt_windbreaker", "Áo khoác gió xanh", Shirt, "#2a6fdb"_rgb, 4, 0, 139, Shop),
        C("shirt_leather", "Áo khoác da đen", Shirt, "#141416"_rgb, 4, 0, 299, Shop),
        C("shirt_rookie", "Áo khoác Tân binh", Shirt, "#ff7a1a"_rgb, 4, 0, 0, Special),
        C("shirt_streak", "Áo thun Chăm chỉ", Shirt, "#06d6a0"_rgb, 1, 0, 0, Special),
        C("shirt_season", "Áo thun Mùa giải", Shirt, "#2a9d8f"_rgb, 1, 0, 0, Season),
        C("shirt_s1", "Áo Mùa giải cao cấp", Shirt, "#6a4cff"_rgb, 1, 0, 0, Season),
        C("shirt_s1g", "Áo Mùa giải bản vàng", Shirt, "#f5c542"_rgb, 1, 0, 0, Season),

        C("pants_newbie", "Quần short Tân thủ", Pants, "#24365c"_rgb, 1, 0, 0, Default),
        C("pants_def", "Quần tập đen", Pants, "#2b3140"_rgb, 0, 0, 0, Default),
        C("pants_grey", "Quần jogger xám", Pants, "#8a8f98"_rgb, 0, 50, 0, Shop),
        C("pants_red", "Quần short đỏ", Pants, "#c0392b"_rgb, 1, 40, 0, Shop),
        C("pants_short_black", "Quần short đen", Pants, "#1e2026"_rgb, 1, 40, 0, Shop),
        C("pants_short_blue", "Quần short xanh", Pants, "#2f80ed"_rgb, 1, 0, 49, Shop),
        C("pants_white", "Quần jogger trắng", Pants, "#eceff1"_rgb, 0, 70, 0, Shop),
        C("pants_army", "Quần rằn ri", Pants, "#556b2f"_rgb, 0, 90, 0, Shop),
        C("pants_purple", "Quần legging tím", Pants, "#6c3fb5"_rgb, 0, 0, 59, Shop),
        C("pants_s1", "Quần Mùa giải", Pants, "#6a4cff"_rgb, 0, 0, 0, Season),

        C("shoes_newbie", "Giày Tân thủ", Shoes, "#ff4d6d"_rgb, 0, 0, 0, Default),
        C("shoes_def", "Giày trắng", Shoes, "#f4f4f4"_rgb, 0, 0, 0, Default),
        C("shoes_orange", "Giày cam", Shoes, "#ff7a1a"_rgb, 0, 40, 0, Shop),
        C("shoes_lime", "Giày vàng chanh", Shoes, "#c6f432"_rgb, 0, 0, 49, Shop),
        C("shoes_red", "Giày đỏ", Shoes, "#d62828"_rgb, 0, 50, 0, Shop),
        C("shoes_black", "Giày đen", Shoes, "#1e2026"_rgb, 0, 40, 0, Shop),
        C("shoes_pink", "Giày hồng", Shoes, "#ff8fc2"_rgb, 0, 0, 49, Shop),
        C("shoes_gold", "Giày vàng kim", Shoes, "#f5c542"_rgb, 0, 0, 199, Shop),
        C("shoes_blue", "Giày xanh dương", Shoes, "#3a7be8"_rgb, 0, 0, 0, Season),

        C("hair_def", "Màu tự nhiên", Hair, "#3b2616"_rgb, 0, 0, 0, Default),
        C("hair_blond", "Tóc vàng", Hair, "#e6c36a"_rgb, 0, 0, 49, Shop),
        C("hair_moss", "Tóc xanh rêu", Hair, "#5b7a3a"_rgb, 0, 0, 49, Shop),
        C("hair_pink", "Tóc hồng", Hair, "#ff8fc2"_rgb, 0, 0, 69, Shop),
        C("hair_platinum", "Tóc bạch kim", Hair, "#e8e8e8"_rgb, 0, 120, 0, Shop),
        C("hair_auburn", "Tóc nâu đỏ", Hair, "#8a3324"_rgb, 0, 0, 0, Season),

        C("head_newbie", "Băng đô Tân thủ", Head, "#ffd166"_rgb, 2, 0, 0, Default),
        C("head_none", "Không đội", Head, "#ffffff"_rgb, 0, 0, 0, Default),
        C("head_band_red", "Băng đô đỏ", Head, "#d62828"_rgb, 2, 30, 0, Shop),
        C("head_band_blue", "Băng đô xanh", Head, "#2f80ed"_rgb, 2, 0, 0, Season),
        C("head_cap_black", "Nón lưỡi trai đen", Head, "#1e2430"_rgb, 1, 60, 0, Shop),
        C("head_cap_white", "Nón lưỡi trai trắng", Head, "#f4f4f4"_rgb, 1, 0, 49, Shop),
        C("head_snap_red", "Nón snapback đỏ", Head, "#c0392b"_rgb, 1, 0, 59, Shop),
        C("head_band_white", "Băng đô trắng", Head, "#f4f4f4"_rgb, 2, 30, 0, Shop),
        C("head_beanie_grey", "Mũ len xám", Head, "#8a8f98"_rgb, 6, 60, 0, Shop),
        C("head_beanie_orange", "Mũ len cam", Head, "#ff7a1a"_rgb, 6, 0, 59, Shop),
        C("head_pumpkin", "Mặt nạ bí ngô", Head, "#ff8c1a"_rgb, 4, 0, 129, Event, "halloween"),
        C("head_nonla", "Nón lá", Head, "#e8d8a8"_rgb, 5, 0, 149, Event, "tet"),
        C("head_crown", "Vương miện VIP", Head, "#f5c542"_rgb, 3, 0, 0, Vip),

        C("ears_none", "Không đeo", Ears, "#ffffff"_rgb, 0, 0, 0, Default),
        C("ears_white", "Tai nghe trắng", Ears, "#f4f4f4"_rgb, 0, 0, 69, Shop),
        C("ears_black", "Tai nghe đen", Ears, "#1e2026"_rgb, 0, 80, 0, Shop),
        C("ears_pink", "Tai nghe hồng", Ears, "#ff8fc2"_rgb, 0, 0, 69, Shop),
        C("ears_orange", "Tai nghe cam", Ears, "#ff7a1a"_rgb, 0, 0, 0, Season),

        C("hands_none", "Không đeo", Hands, "#ffffff"_rgb, 0, 0, 0, Default),
        C("hands_black", "Găng tay đen", Hands, "#1e2026"_rgb, 0, 40, 0, Shop),
        C("hands_gold", "Găng tay vàng", Hands, "#f5c542"_rgb, 0, 0, 129, Shop),
        C("hands_red", "Găng tay đỏ", Hands, "#d62828"_rgb, 0, 40, 0, Shop),
        C("hands_white", "Găng tay trắng", Hands, "#f4f4f4"_rgb, 0, 0, 0, Season),

        C("pose_bb", "Bodybuilder", Pose, "#ffffff"_rgb, 0, 0, 0, Default),
        C("pose_heart", "Thả tim", Pose, "#ff6fae"_rgb, 1, 0, 129, Shop),
        C("pose_selfie", "Selfie gương", Pose, "#4fc3f7"_rgb, 2, 0, 129, Shop),
        C("pose_star", "Siêu sao", Pose, "#f5c542"_rgb, 3, 0, 0, Season),
        C("pose_crown", "Vương giả", Pose, "#f5c542"_rgb, 4, 0, 0, Vip),

        C("glasses_none", "Không đeo", Glasses, "#ffffff"_rgb, 0, 0, 0, Default),
        C("glasses_black", "Kính râm đen", Glasses, "#111317"_rgb, 0, 50, 0, Shop),
        C("glasses_sport", "Kính thể thao cam", Glasses, "#ff7a1a"_rgb, 1, 0, 59, Shop),
        C("glasses_heart", "Kính trái tim", Glasses, "#ff6fae"_rgb, 2, 0, 79, Shop),

        C("pet_none", "Không dắt", Pet, "#ffffff"_rgb, 0, 0, 0, Default),
        C("pet_corgi", "Corgi", Pet, "#e8a25a"_rgb, 0, 0, 299, Shop),
        C("pet_chovang", "Chó vàng Lu", Pet, "#c99a5b"_rgb, 0, 300, 0, Shop),
        C("pet_meomap", "Mèo mập", Pet, "#f2a65a"_rgb, 1, 0, 199, Shop),
        C("pet_meoden", "Mèo đen", Pet, "#1e2026"_rgb, 1, 0, 199, Event, "halloween"),
        C("pet_heo", "Heo mini", Pet, "#f6a6c8"_rgb, 2, 0, 199, Shop),
        C("pet_rong", "Rồng con", Pet, "#2a9d8f"_rgb, 3, 0, 0, Season),

        C("shoes_neon", "Giày dạ quang", Shoes, "#39ff88"_rgb, 0, 0, 0, Wheel, "", 1),
        C("hands_neon", "Găng dạ quang", Hands, "#39ff88"_rgb, 0, 0, 0, Wheel, "", 1),
        C("head_band_gold", "Băng đô vàng", Head, "#d4a017"_rgb, 2, 0, 0, Wheel, "", 1),
        C("shirt_fire", "Áo tank Hỏa long", Shirt, "#e63946"_rgb, 0, 0, 0, Wheel, "", 2),
        C("shirt_moon", "Hoodie Ánh trăng", Shirt, "#a8b8ff"_rgb, 3, 0, 0, Wheel, "", 2),
        C("glasses_gold", "Kính vàng", Glasses, "#d4a017"_rgb, 0, 0, 0, Wheel, "", 2),
        C("shirt_god", "Áo khoác Thần tạ", Shirt, "#f5c542"_rgb, 4, 0, 0, Wheel, "", 3),
        C("pet_rongvang", "Rồng vàng", Pet, "#f5c542"_rgb, 3, 0, 0, Wheel, "", 3),
        C("fx_lightning", "Tia sét", Effect, "#fff27a"_rgb, 4, 0, 0, Wheel, "", 3),
        {"shirt_bodybytavo", "Áo #bodybyTavo", Shirt, "#111214"_rgb, 1, 0, 0, Wheel, "", 4,
         "#bodybyTavo"},
        C("head_crown_diamond", "Vương miện Kim cương", Head, "#b9f2ff"_rgb, 3, 0, 0, Wheel, "", 4),

        C("fx_none", "Không hiệu ứng", Effect, "#ffffff"_rgb, 0, 0, 0, Default),
        C("fx_sparkle", "Mồ hôi lấp lánh", Effect, "#9be7ff"_rgb, 1, 0, 199, Shop),
        C("fx_confetti", "Pháo giấy", Effect, "#ff6fae"_rgb, 2, 0, 249, Shop),
        C("fx_fire", "Lửa", Effect, "#ff5a1f"_rgb, 3, 0, 0, Season),
    };
    // Runs once all rows are in, because it reserves their names. Garments of one type share the
    // 16 colour names, and earlier rows choose first. For shoes, six names are taken by the table,
    // which leaves ten: the orange, lime and red pairs get three each, the black pair gets the
    // last one, and the pink and gold pairs get none. Tank tops have 14 free names for five shop
    // rows, so the fifth, shirt_purple, gets two. A new or moved shop row can thus change the
    // variant ids of later rows of its type.
    MakeVariants(items);
    return items;
}

}  // namespace

// Eleven names, one for each slot that the table uses. They are looked up by position, so a new
// slot needs its name at the matching place.
const Texts SlotNames = {"Áo",       "Quần",      "Giày",     "Nhuộm tóc", "Mũ",      "Tai nghe",
                         "Găng tay", "Dáng khoe", "Hiệu ứng", "Kính",      "Thú cưng"};
// Five tiers, 0 to 4, matching the five entries of SpinDupKim. The colours below must keep the
// same length and order.
const Texts RarityNames = {"Thường", "Hiếm", "Sử thi", "Huyền thoại", "Cực hiếm"};
// Kept as text. Config::Hex can turn one into a Color, and accepts only this form of seven
// characters.
const Texts RarityHex = {"#8a8f98", "#2f80ed", "#9b5de5", "#d4a017", "#ff2e63"};

// Variants stand in the same table as the built-in rows, so an id from a save is looked up in the
// same way for both.
LiveTable<CosItem> Cosmetics(BuiltInCosmetics());

// Gives null for an unknown id, so callers must test the result as AuraOf does, above all for ids
// that come from outside the table.
const CosItem* Cos(std::string_view id) {
    return Cosmetics.Find(id);
}

std::string DefaultOf(Slot slot) {
    // Walks in table order and stops at the first match. Among the built-in rows, Head gives
    // head_newbie and not head_none, which stands after it. Effect gives fx_none although
    // fx_lightning comes earlier, because that one is a Wheel item. Putting a new Default row
    // above the present first one changes the slot's default.
    for (const CosItem& item : Cosmetics) {
        if (item.slot == slot && item.src == Src::Default) return item.id;
    }
    // The built-in rows have a default for every slot, so this is for a table that lacks one.
    // Callers must not take the result for a valid id without checking.
    return "";
}

int AuraOf(std::span<const std::string> ids) {
    // Starts at the lowest tier, so an empty list, or one with only default and unknown ids, gives
    // 0.
    int aura = 0;
    for (const std::string& id : ids) {
        const CosItem* item = Cos(id);
        // The null test must come first, since an unknown id has no item to read. For shirt_moon,
        // hands_neon and pet_none the result is 2: the hoodie has a fixed rarity of 2, the gloves
        // have 1, and the last is a default and does not count.
        if (item && item->src != Src::Default) aura = std::max(aura, item->Rarity());
    }
    return aura;
}

// Each row holds the number of items collected, the title earned and the diamonds paid, and the
// counts rise from row to row. Reaching 25 items, for example, earns the second title and 40
// diamonds. All five together pay 20 + 40 + 80 + 150 + 300 = 590.
const std::vector<Milestone> CollectionMilestones = {
    {10, "Tín đồ thời trang", 20},     {25, "Gu ăn mặc", 40},
    {50, "Fashionista phòng gym", 80}, {100, "Biểu tượng thời trang", 150},
    {150, "Huyền thoại tủ đồ", 300},
};

}  // namespace Config
