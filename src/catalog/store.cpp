/*
 * Holds the packages on sale: bundles of cosmetics priced in diamonds, whose rows live content can
 * replace, and a constant list of products for real money. Both are looked up by id, and an
 * unknown id gives null.
 */
#include "catalog/config.h"

namespace Config {

// Each description names the pieces in the order of the ids, so edit them together.
LiveTable<Bundle> Bundles({
    {"b_gymrat",
     "Bộ Gym Rat",
     "Hoodie đen, jogger xám, giày đen, tai nghe đen",
     {"shirt_hoodie_black", "pants_grey", "shoes_black", "ears_black"},
     49},
    {"b_chill",
     "Bộ Ironvale Chill",
     "Áo thun trắng, short xanh, giày cam, snapback đỏ",
     {"shirt_white", "pants_short_blue", "shoes_orange", "head_snap_red"},
     99},
    {"b_yoga",
     "Bộ Yoga",
     "Croptop tím, legging tím, giày hồng, băng đô trắng",
     {"shirt_purple", "pants_purple", "shoes_pink", "head_band_white"},
     129},
    {"b_legend",
     "Bộ Lực sĩ Huyền thoại",
     "Áo khoác da, short đen, giày vàng kim, găng vàng, kính râm",
     {"shirt_leather", "pants_short_black", "shoes_gold", "hands_gold", "glasses_black"},
     479},
});

const Bundle* BundleOf(std::string_view id) {
    // The pointer outlives a replacement but keeps showing the old row, so look the bundle up
    // again to see new content.
    return Bundles.Find(id);
}

// The percentages compare with the smallest pack, 3 diamonds per 1.000đ: 50.000đ would give 150,
// and 160 is about 7% more. The starter pack has 0 in kim although its text promises 120, so that
// field alone does not tell what it grants.
const std::vector<Product> Products = {
    {"starter", "Gói khởi đầu", "19.000đ",
     "120 Kim cương + Áo khoác Tân binh + 3 ngày VIP (trị giá hơn 60.000đ). Chỉ mua 1 lần.", 0},
    {"kim_20", "60 Kim cương", "20.000đ", "Gói nhỏ", 60},
    {"kim_50", "160 Kim cương", "50.000đ", "Thêm 7%", 160},
    {"kim_100", "330 Kim cương", "100.000đ", "Thêm 10%", 330},
    {"kim_200", "680 Kim cương", "200.000đ", "Thêm 13%", 680},
    {"kim_500", "1.750 Kim cương", "500.000đ", "Thêm 17%", 1750},
    {"vip", "Thẻ VIP 30 ngày", "39.000đ",
     "Mỗi ngày 10 Kim cương + 40 Whey (cả tháng 300 Kim cương), khung tên vàng, giảm 20% thẻ hội "
     "viên",
     0},
    {"season", "Thẻ Mùa giải", "59.000đ", "Mở hàng quà cao cấp của mùa hiện tại", 0},
};

const Product* ProductOf(std::string_view id) {
    return FindIn(Products, [&](const Product& product) { return product.id == id; });
}

}  // namespace Config
