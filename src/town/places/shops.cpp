/*
 * Builds a showroom for each row of Boutiques and enters it in the street. Every shop gets a place
 * and a kit of its own; Showroom draws the room and the house behind it, and Stock adds the goods
 * and what can be tapped. BuildShops then records the name, the area and the keeper.
 */
#include "platform/core/text.h"
#include "town/gym.h"
#include "town/places/places.h"
#include "town/plan.h"
#include "town/props/counters.h"
#include "town/props/gear.h"
#include "town/props/houses.h"
#include "town/props/plants.h"
#include "town/props/stalls.h"

// The two clothes shops: open showrooms let into the row of houses.

namespace Town {
namespace {

constexpr float ShowroomHeight = 5.2f;
/// Off the middle, where the player would hide the keeper from the camera.
constexpr Spot KeeperSpot{1.3f, 4.5f, North};

struct Boutique {
    Lot lot;
    const char* slogan;
    Color color;
    Color wall;
    Paint floor;
};

// BuildShops follows this order, so it is also the order of the shops in the street's lists.
constexpr Boutique Boutiques[] = {
    {SportsShopLot,
     "Đồ tập · Giày · Phụ kiện",
     Red,
     "#ffe3b3"_rgb,
     {"#ffd2c4"_rgb, Surface::FlowerTiles}},
    {FashionShopLot,
     "Hàng mới về mỗi ngày",
     "#2a6fdb"_rgb,
     "#d9ecff"_rgb,
     {"#f0c690"_rgb, Surface::Planks}},
};

void Showroom(Kit& kit, const Boutique& shop) {
    const Area room = shop.lot.Plot();
    kit.Ground(room, shop.floor);
    kit.Floor(room.Grown(0.1f));
    {
        // The braces end the flat frame here; without them the garlands below would be drawn lying
        // down.
        const auto rug = kit.Flat({0, 2.8f}, 1);
        kit.Dot({}, 1.5f, White);
        Emblem(kit, {0, 0, -0.004f}, 1.35f, shop.color, White);
    }
    for (const float side : Sides) {
        Garland(kit, {side * room.east, 4.6f, 1}, {side * 3.6f, 5.2f, room.north - 0.9f},
                Trim::Pennants, 0.3f);
    }

    const auto back = kit.At({0, room.north});
    const Vec3 size{room.Width(), ShowroomHeight, 6};
    // A box is placed by its middle in z, so half the depth puts its front face at the back of the
    // room.
    kit.Box({0, 0, size.z / 2}, size, shop.wall);
    UpperFloors(kit, size, 2, shop.wall);
    Signboard(kit, {0, 4.15f, -0.3f}, {7.4f, 1.7f},
              {ToUpper(shop.lot.id), shop.slogan, shop.color});
    Awning(kit, {0, 3.25f, 0}, size.x - 0.6f, 0.8f, shop.color);
    kit.Panel({0, 1.5f, -0.02f}, {9, 2.8f}, Glowing(shop.wall * 0.8f));
    for (const float side : Sides) Shelves(kit, {side * 3.2f, -0.2f}, 2.4f, 4);
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3;
        // Columns at -1.2, 0 and 1.2, in rows at 2.5 and 1.35, which fit between the shelves on
        // either side.
        Shirt(kit, {i % 3 * 1.2f - 1.2f, 2.5f - row * 1.15f, -0.1f}, Bright(i + 2));
    }
}

void Stock(Kit& kit, const Boutique& shop, Street& street) {
    Counter(kit, {-2.6f, 5.8f}, "THU NGÂN", {White, Wood, shop.color});
    for (const Spot rack : {Spot{3.1f, 5.8f}, Spot{-4.1f, 3.2f, East}}) {
        ClothesRack(kit, rack);
        Tappable(kit, rack, Interactable::Kind::Clothes, {3, 2.1f, 0.8f}, 1.5f);
    }
    for (const Spot stand : {Spot{-2.4f, 0.7f, -15}, Spot{2.3f, 0.7f, 15}, Spot{4.1f, 1.9f, 25}}) {
        // All shops share this one list, and each adds three to it.
        street.mannequins.push_back(&MannequinStand(kit, stand));
    }
    for (const float side : Sides) PottedPalm(kit, {side * 4.2f, 0.4f}, shop.color);
    StandingSign(kit, {4, -0.7f, 12}, {"GIẢM\nGIÁ", {}, Yellow, Red});
}

}  // namespace

void BuildShops(Street& street) {
    for (const Boutique& shop : Boutiques) {
        Kit kit(NewPlace("Tiem quan ao", shop.lot.Origin()), {.sun = StreetSun});
        Showroom(kit, shop);
        Stock(kit, shop, street);
        // Each pass adds one entry to shopNames, shops and keepers, so the same index means the
        // same shop in all three.
        street.shopNames.push_back(shop.lot.id);
        // The plot is in the lot's coordinates and has to be turned into the world's for the
        // street.
        street.shops.push_back(kit.InWorld(shop.lot.Plot()));
        street.keepers.push_back(&kit.Point("Chu tiem", KeeperSpot));
    }
}

}  // namespace Town
