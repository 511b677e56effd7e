/*
 * Builds the ground-floor fronts of houses from kit shapes, with the facade at z = 0, the street
 * at negative z and the interior behind. Shopfront picks a row of Trades by its turn, raises the
 * shell around an open room, hangs the signs and then calls the row's display function, which
 * fills the room and the sidewalk in the same frame. HomeFront uses no table and lays a door and a
 * window on a closed wall. Flat pieces that overlap are set a few hundredths apart in depth, the
 * nearer one with the smaller z, so that they don't share a plane.
 */
#include "town/props/shopfronts.h"

#include "platform/core/text.h"
#include "town/props/furniture.h"
#include "town/props/gear.h"
#include "town/props/houses.h"
#include "town/props/plants.h"
#include "town/props/stalls.h"
#include "town/props/vehicles.h"

namespace Town {
namespace {

/// How far one sees into a shop, and how high its opening is.
constexpr float Recess = 1.6f;
constexpr float Opening = 3;
/// The middle of the strip of sidewalk that a shop takes for itself.
constexpr float Outside = -1.1f;

// Noodles, Cart and Garage print the cry, so their rows must give one. The other displays ignore
// it, and their rows leave it empty.
struct Trade {
    Lettering sign;
    void (*display)(Kit&, const Trade&);
    /// What its cart or its folding board says.
    std::string_view cry;
};

/// A dado, a price list and a shelf of bowls on the back wall.
void Kitchen(Kit& kit, const Trade& trade) {
    // The coordinates below count from this frame while the variable lives. Its z = 0 lies at
    // Recess - 0.05, just in front of the glowing panel that Shopfront puts at Recess - 0.02.
    const auto wall = kit.At({0, Recess - 0.05f});
    kit.Panel({0, 0.5f, 0}, {4, 1}, {Lerp(trade.sign.board, White, 0.35f), Surface::Bricks});
    kit.Panel({0.9f, 1.7f, 0}, {1.5f, 1.1f}, Red);
    kit.Text({0.9f, 1.7f, -0.02f}, {1.35f, 0.95f}, "Tô thường 35K\nĐặc biệt 50K\nTrà đá 3K",
             Yellow);
    kit.Box({-1, 1.4f, -0.15f}, {1.6f, 0.06f, 0.3f}, DarkWood);
    // A box stands on its y, so the top of the shelf is at 1.4 + 0.06 = 1.46.
    Bottles(kit, {-1, 1.46f, -0.15f}, 5);
}

void Noodles(Kit& kit, const Trade& trade) {
    Kitchen(kit, trade);
    SoupPot(kit, {-1.5f, -0.4f});
    StandingSign(kit, {-1.3f, -1.6f, -10}, {trade.cry, {}, trade.sign.board, trade.sign.ink});
    TeaTable(kit, {0.9f, Outside});
}

void Cart(Kit& kit, const Trade& trade) {
    FoodCart(kit, {-0.9f, Outside}, trade.cry, Red, Gold);
    Stool(kit, {0.8f, -1.2f, 20}, Blue);
    Stool(kit, {1.5f, -0.8f, 50}, Red);
    // The boards are 0.4 deep, so a centre 0.2 before Recess brings their back edge to the wall.
    Shelves(kit, {0, Recess - 0.2f}, 3.4f, 3);
}

void Cafe(Kit& kit, const Trade&) {
    TeaTable(kit, {-0.7f, Outside - 0.2f});
    PottedPalm(kit, {1.6f, -0.6f}, Clay);
    kit.Box({0, 0, 0.9f}, {3, 1.1f, 0.6f}, {Wood, Surface::Planks});
    Bottles(kit, {0, 1.1f, 0.8f}, 7);
    for (const float side : Sides) Lantern(kit, {side * 1.4f, 2.5f, -1.2f}, Yellow);
}

void Goods(Kit& kit, const Trade& trade) {
    Shelves(kit, {0, Recess - 0.2f}, 3.8f, 4);
    kit.Box({-0.6f, 0, 0.2f}, {2.2f, 1, 0.6f}, White);
    kit.Panel({-0.6f, 0.55f, -0.12f}, {2, 0.7f}, trade.sign.board);
    Bottles(kit, {-0.6f, 1, 0.2f}, 6);
    Scooter(kit, {0.6f, -1.3f, 90}, kit.Pick(Brights));
}

void Fruit(Kit& kit, const Trade&) {
    FruitCrates(kit, {-0.8f, -0.3f});
    ShoulderPole(kit, {0.8f, -1.5f});
    Shelves(kit, {0, Recess - 0.2f}, 3.6f, 3);
}

void Flowers(Kit& kit, const Trade&) {
    FlowerBuckets(kit, {-0.7f, Outside});
    FlowerBuckets(kit, {0.4f, 0.6f});
    Kumquat(kit, {1.5f, -0.9f});
}

void Garage(Kit& kit, const Trade& trade) {
    Scooter(kit, {0, -0.6f, 70}, Red);
    Tyres(kit, {-1.4f, 0.6f});
    StandingSign(kit, {1.6f, -1.5f, 10}, {trade.cry, {}, White, Red});
    // Three tyres on the wall, at x = -0.5, 0.45 and 1.4. The smaller steel dot lies nearer the
    // street, so the dark one shows as a ring around it.
    for (int i = 0; i < 3; ++i) {
        kit.Dot({i * 0.95f - 0.5f, 1.5f, Recess - 0.05f}, 0.4f, Ink);
        kit.Dot({i * 0.95f - 0.5f, 1.5f, Recess - 0.07f}, 0.24f, Steel);
    }
}

void Parking(Kit& kit, const Trade& trade) {
    // Closed double doors: leaves 1.8 wide, centred 0.95 to either side, leave a gap of 0.1. The
    // panes come 0.02 nearer the street than the leaves, and the star and the bar 0.02 nearer
    // again, or they would be hidden.
    for (const float side : Sides) {
        kit.Panel({side * 0.95f, 1.3f, 0.3f}, {1.8f, 2.6f}, trade.sign.board);
        kit.Panel({side * 0.95f, 1.45f, 0.28f}, {1.5f, 2},
                  Glowing(Lerp(trade.sign.ink, Lamplight, 0.6f) * 0.8f));
        kit.Star({side * 0.95f, 1.75f, 0.26f}, 0.42f, trade.sign.board);
        kit.Panel({side * 0.95f, 1.05f, 0.26f}, {1.5f, 0.14f}, trade.sign.board);
    }
    for (int i = 0; i < 2; ++i) Scooter(kit, {i * 1.2f - 1.1f, -0.95f, -35}, kit.Pick(Brights));
    Kumquat(kit, {1.6f, -0.6f});
}

/// Sticks out from the first floor, to be read along the street.
void HangingSign(Kit& kit, float x, const Lettering& sign) {
    // Puts each word on its own line, so "CHÈ BA MÀU" takes three. The colours of the main sign
    // are swapped below.
    const std::string column = Replace(sign.title, " ", "\n");
    for (const float yaw : {West, East}) {
        const auto side = kit.At({x, -1.45f, yaw});
        Signboard(kit, {0, 5.2f, 0.05f}, {1.15f, 1.4f}, {column, {}, sign.ink, sign.board});
    }
}

constexpr Color Navy = "#1d4fa0"_rgb;
constexpr Color Coffee = "#5a3420"_rgb;

// No two rows in succession share a display, nor do the last and the first, so consecutive turns
// look different. A row inserted in the middle changes the trade of the turns after it.
constexpr Trade Trades[] = {
    {{"PHỞ BÒ", "Gia truyền Nam Định", Red, Yellow}, Noodles, "PHỞ\n35K"},
    {{"TẠP HÓA", "Dì Sáu · Gì cũng có", Navy, White}, Goods},
    {{"CÀ PHÊ", "Sữa đá · Bạc xỉu", Coffee, Cream}, Cafe},
    {{"BÁNH MÌ", "Cô Ba · Nóng giòn", Yellow, Red}, Cart, "BÁNH MÌ"},
    {{"SỬA XE", "Vá ép · Thay nhớt", Blue, White}, Garage, "BƠM\nVÁ"},
    {{"TRÁI CÂY", "Miệt vườn miền Tây", Green, White}, Fruit},
    {{"KARAOKE", "Giọng ca vàng", Purple, Yellow}, Parking},
    {{"BÚN BÒ HUẾ", "O Xuân", Orange, White}, Noodles, "BÚN\nBÒ"},
    {{"HOA TƯƠI", "Hoa Đà Lạt mỗi sáng", Pink, White}, Flowers},
    {{"NHÀ THUỐC", "Tâm An", White, Green}, Goods},
    {{"CƠM TẤM", "Sườn · Bì · Chả", Red, White}, Cart, "CƠM TẤM"},
    {{"TRÀ SỮA", "Trân châu đường đen", Teal, White}, Cafe},
    {{"HỚT TÓC", "Anh Bảy · Gội đầu", Navy, Yellow}, Parking},
    {{"CHÈ BA MÀU", "Ngọt mát quanh năm", Yellow, Green}, Cart, "CHÈ"},
    {{"HỦ TIẾU", "Nam Vang", Green, Yellow}, Noodles, "HỦ\nTIẾU"},
    {{"TIỆM VÀNG", "Kim Phát", Red, Gold}, Parking},
    {{"ĐIỆN THOẠI", "Sim số · Dán màn hình", Yellow, Ink}, Goods},
    {{"BIA HƠI", "Lạc rang · Nem chua", Orange, White}, Cafe},
    {{"XÔI GÀ", "Bà Năm", Teal, Yellow}, Cart, "XÔI"},
};

}  // namespace

// The size must exceed Opening in height and Recess in depth, or the boxes of the shell get no
// extent. The displays use fixed positions whatever the width; the dado of Kitchen, for one, is 4
// wide.
void Shopfront(Kit& kit, Vec3 size, Color wall, int turn) {
    // With 19 rows, turn 19 is the first trade again. It looks different all the same: turn 0 has
    // an awning and a hanging sign, turn 19 neither, as 19 % 3 is 1 and 19 is odd.
    const Trade& trade = Trades[turn % std::size(Trades)];
    const Area room{-size.x / 2, 0, size.x / 2, Recess};
    kit.Box({room.west, Recess, room.east, size.z}, 0, size.y, wall);
    kit.Box(room, Opening, size.y - Opening, wall);
    for (const float side : Sides) {
        // An inset of half the pillar's width keeps its outer face flush with the side of the
        // house.
        kit.Box({side * (size.x / 2 - 0.17f), 0, Recess / 2}, {0.34f, Opening, Recess}, wall);
    }
    kit.Ground(room, {Lerp(trade.sign.board, White, 0.65f), Surface::FlowerTiles}, 1);
    kit.Panel({0, Opening / 2, Recess - 0.02f}, {size.x - 0.1f, Opening}, Glowing("#cfa46a"_rgb));

    const Color board = trade.sign.board;
    Signboard(kit, {0, Opening + 0.5f, -BalconyDepth}, {size.x - 0.3f, 1.3f}, trade.sign);
    kit.Box({0, Opening, -BalconyDepth / 2}, {size.x - 0.5f, 1, BalconyDepth}, wall);
    if (turn % 3 != 1) {
        // A trade with a white board takes its ink for the awning, which would otherwise be white
        // too.
        Awning(kit, {0, Opening - 0.12f, -BalconyDepth}, size.x - 0.3f, 0.6f,
               board == White ? trade.sign.ink : board);
    }
    if (turn % 2 == 0) HangingSign(kit, size.x / 2 - 0.1f, trade.sign);
    trade.display(kit, trade);
}

void HomeFront(Kit& kit, Vec3 size, Color wall, Color joinery) {
    kit.Box({0, 0, size.z / 2}, size, wall);
    kit.Panel({0, 0.4f, -0.02f}, {size.x, 0.8f}, {Clay, Surface::Bricks});
    kit.Box({-1, 0, 0}, {1.7f, 2.9f, 0.1f}, White);
    for (const float side : Sides) {
        // The leaves are centred at x = -1.36 and -0.64, with 0.04 between them. The white frame
        // reaches z = -0.05, so they need -0.07 to show.
        kit.Panel({side * 0.36f - 1, 1.38f, -0.07f}, {0.68f, 2.7f}, {joinery, Surface::Planks});
    }
    ShutteredWindow(kit, {1.1f, 1.9f, 0}, {0.9f, 1.3f}, joinery);
    kit.Panel({-1, 3.2f, -0.03f}, {0.5f, 0.32f}, Navy);
}

}  // namespace Town
