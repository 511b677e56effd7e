/*
 * Fills the surroundings in street coordinates, as its root has no offset of its own. Land spreads
 * the ground, Neighbours sets rows of houses and towers behind the lots, and River adds the water
 * with both its banks. BuildBackdrop gives each of them its own Kit, since shadows and stretch
 * length are set for a whole kit.
 */
#include "town/places/places.h"
#include "town/plan.h"
#include "town/props/houses.h"
#include "town/props/plants.h"
#include "town/props/vehicles.h"

// What nobody walks to: the blocks around the gyms, the towers beyond, and the river.

namespace Town {
namespace {

constexpr SceneryOptions Distant{.stretchLength = 50, .shadows = false};
/// How far the land runs on past the street's ends.
constexpr float Beyond = 60;
constexpr float FarBank = -84;
constexpr float RiverLevel = -1.1f;
constexpr Color Towers[] = {"#f5e6d3"_rgb, "#b9d3ee"_rgb, "#f3c9bd"_rgb, "#cfe6d8"_rgb};

void Land(Kit& kit) {
    constexpr Color Yards = "#a9cf84"_rgb;
    constexpr float Horizon = 90;
    // Each strip begins where its block or lot ends, so the grass does not run under a gym's own
    // floor.
    for (const Area& block : HouseBlocks())
        kit.Ground({block.west, block.north, block.east, Horizon}, Yards);
    for (const Lot& lot : Lots) {
        kit.Ground(
            {lot.x - lot.halfWidth, BuildingLine + lot.depth, lot.x + lot.halfWidth, Horizon},
            Yards);
    }
    kit.Ground({StreetWest - Beyond, RiverBank, StreetWest, Horizon}, Yards);
    kit.Ground({StreetEast, RiverBank, StreetEast + Beyond, Horizon}, Yards);
}

void Neighbours(Kit& kit) {
    // AlleyLot is not in this list: BuildAlley puts up its own houses around the yard.
    for (const Lot& lot : {ParkLot, DistrictLot, PremiumLot}) {
        const auto here = kit.At({lot.x, BuildingLine});
        const float x = lot.halfWidth + 1;
        TenementRow(kit, {-x, HouseDepth, East}, lot.depth - HouseDepth, 3);
        TenementRow(kit, {x, lot.depth, West}, lot.depth - HouseDepth, 3);
    }
    TenementRow(kit, {-116, BuildingLine + 36}, 230, 4);
    TenementRow(kit, {StreetWest, BuildingLine + 50}, 90, 3);
    for (float x = StreetWest - 20; x < StreetEast + 20; x += kit.Range(14, 24)) {
        Highrise(kit, {x, 0, kit.Range(20, 24)}, {9, kit.Range(13, 22), 9}, kit.Pick(Towers), 3);
    }
}

void River(Kit& kit) {
    const Area river{StreetWest - Beyond, FarBank, StreetEast + Beyond, RiverBank};
    kit.Ground({river.west, FarBank - 60, river.east, FarBank}, Leaf);
    for (const float z : {FarBank, RiverBank}) {
        // Stands on the water at -1.1 and is 0.05 + 1.1 = 1.15 high, so its top ends 0.05 above
        // the ground.
        kit.Box({river.Center().x, RiverLevel, z}, {river.Width(), 0.05f - RiverLevel, 0.6f},
                {Stone, Surface::Bricks});
    }
    // Turned to the north, the row runs west: from StreetEast + 30 over the street's length plus
    // 60 to StreetWest - 30.
    TenementRow(kit, {StreetEast + 30, FarBank - 4, North}, StreetEast - StreetWest + 60, 3);
    for (float x = StreetWest; x < StreetEast; x += 19)
        DistantTree(kit, {x, FarBank - 1.8f}, 0.9f, Leaf);

    // Lowers the origin to the water for the rest of the function. The trees and houses above
    // stand on the ground, so they have to come first.
    const auto water = kit.At({.y = RiverLevel});
    kit.Ground(river, {"#4cc0d6"_rgb, Surface::Grain});
    for (float x = StreetWest + 8; x < StreetEast; x += 28) {
        Sampan(kit, {x, RiverBank - kit.Range(2.5f, 8), kit.Range(-15, 15)}, kit.Pick(Brights));
    }
}

}  // namespace

void BuildBackdrop() {
    Object& root = NewPlace("Phong nen", {});
    Kit ground(root, {.shadows = false});
    Land(ground);

    // Scenery is cut along x alone, so one kit for both sides would merge houses in the north with
    // those across the river.
    Kit north(root, Distant);
    Neighbours(north);
    Kit south(root, Distant);
    River(south);
}

}  // namespace Town
