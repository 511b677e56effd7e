/*
 * Builds the street in world coordinates on the object it is given, and fills in the lists that
 * the Street holds. BuildStreet uses two kits: one for the flat ground, without shadows, and one
 * for what stands on it, cut into stretches. Roadway and Floors use the first; the markings,
 * houses, river walk, gates and signposts use the second. The object and walkNorth must be set
 * beforehand, since both are read here.
 */
#include "platform/core/lists.h"
#include "town/places/places.h"
#include "town/plan.h"
#include "town/props/furniture.h"
#include "town/props/houses.h"
#include "town/props/murals.h"
#include "town/props/plants.h"
#include "town/props/stalls.h"
#include "town/props/vehicles.h"
#include "world/fixtures.h"

// The road, between tube houses on the north and a river walk on the south.

namespace Town {
namespace {

constexpr float StretchLength = 20;
constexpr float NorthKerb = -45.8f;
constexpr float SouthKerb = -54.2f;
// Comes to -50; the lanes, arrows, crossings and city gates are measured from it.
constexpr float RoadMiddle = (NorthKerb + SouthKerb) / 2;
/// How far the sidewalk reaches into the lot of a gym.
constexpr float Forecourt = 2;
/// Nobody walks this near the houses, where their wares leave nooks that no path leads to.
constexpr float Doorstep = 0.5f;

constexpr Paint Asphalt{"#7a829e"_rgb, Surface::Grain};
constexpr Paint Pavers{"#f0c9a4"_rgb, Surface::Tiles};
/// The band along which people walk. It is cool, so that the guide's orange line shows on it.
constexpr Paint Footway{"#a9b4cc"_rgb, Surface::Tiles};
constexpr Paint RiverWalk{"#f3e3c3"_rgb, Surface::Bricks};
constexpr Color RoadPaint = "#eef0f4"_rgb;

// The tower and the shops are left out because they lay their own floors in sky_tower.cpp and
// shops.cpp.
constexpr Lot GymLots[] = {ParkLot, AlleyLot, DistrictLot, PremiumLot};

void Roadway(Kit& kit) {
    constexpr float HalfCarriageway = 2.8f;
    constexpr Paint CycleLane{"#5fae94"_rgb, Surface::Grain};
    const auto strip = [&](float south, float north, Paint paint, int coat = 0) {
        kit.Ground({StreetWest, south, StreetEast, north}, paint, coat);
    };
    strip(NorthKerb, BuildingLine, Pavers);
    strip(-44.5f, -43.5f, Footway, 1);
    // What is left between the carriageway and the kerb, from -47.2 to -45.8, is 1.4 wide, and the
    // south side mirrors it.
    strip(RoadMiddle + HalfCarriageway, NorthKerb, CycleLane);
    strip(RoadMiddle - HalfCarriageway, RoadMiddle + HalfCarriageway, Asphalt);
    strip(SouthKerb, RoadMiddle - HalfCarriageway, CycleLane);
    strip(RiverBank, SouthKerb, RiverWalk);
    for (const float side : Sides) {
        const float z = RoadMiddle + side * HalfCarriageway;
        strip(z - 0.06f, z + 0.06f, {RoadPaint, Surface::Grain}, 1);
    }
}

/// On the road, pointing the way of the lane on that side of its middle.
void Arrow(Kit& kit, float x, float side) {
    // The two sides get opposite turns, so one drawing along x points both ways.
    const auto lane = kit.At({x, RoadMiddle + side * 1.6f, side > 0 ? South : North});
    const auto flat = kit.Flat({}, 1);
    kit.Panel({-0.4f, 0, 0}, {1.6f, 0.22f}, RoadPaint);
    kit.Face({{0.4f, -0.4f, 0}, {0.4f, 0.4f, 0}, {1.4f, 0, 0}}, RoadPaint);
}

bool AtCrossing(float x) {
    // A crossing reaches 1.8 from the lot's middle and a marking 1 from its own, so they would
    // touch up to 2.8; 3.4 leaves 0.6 between them.
    return FindIn(Lots, [&](const Lot& lot) { return std::abs(lot.x - x) < 3.4f; }) != nullptr;
}

/// Low enough to see the player over.
void KerbFurniture(Kit& kit, float x, int turn) {
    const Spot spot{x, NorthKerb + 0.5f};
    // Four turns give paper flowers, a hydrant, paper flowers again and apricot blossom.
    if (turn % 4 == 1) {
        Hydrant(kit, spot);
    } else {
        Planter(kit, Area::At(spot.x, spot.z, 1.4f, 0.6f), White,
                turn % 2 ? ApricotBlossom : PaperFlower);
    }
}

void Markings(Kit& kit) {
    // Steps of 2 along the street, with x at the middle of each. The remainders of i space things
    // out: a dash every second step, furniture every fourth, and an arrow and a manhole every
    // eighth.
    for (int i = 0; StreetWest + i * 2 < StreetEast; ++i) {
        const float x = StreetWest + i * 2 + 1;
        for (const float z : {NorthKerb, SouthKerb}) {
            const auto kerb = kit.At({.y = 0.05f});
            kit.Ground(Area::At(x, z, 2, 0.32f), i % 2 ? White : Red);
        }
        // The kerb above runs on past a crossing; everything below would stand or be painted in
        // the way.
        if (AtCrossing(x)) continue;

        if (i % 2) kit.Ground(Area::At(x, RoadMiddle, 2, 0.2f), Yellow, 1);
        if (i % 4 == 0) KerbFurniture(kit, x, i / 4);
        // Steps 1, 17, 33 take the north lane and 9, 25, 41 the south one.
        if (i % 8 == 1) Arrow(kit, x, i % 16 == 1 ? 1 : -1);
        if (i % 8 == 5) {
            kit.Patch({x, -48.2f}, 0.55f, Steel * 0.8f, 1);
            kit.Patch({x, -48.2f}, 0.45f, Asphalt.color * 0.7f, 2);
        }
    }
    for (const Lot& lot : Lots) {
        for (int stripe = 0; stripe < 7; ++stripe) {
            // Seven stripes, their middles from -3.3 to 3.3 about the road's middle. Coat 2 puts
            // them over the carriageway's edge lines, which are coat 1 and don't stop here.
            kit.Ground(Area::At(lot.x, RoadMiddle + (stripe - 3) * 1.1f, 3.6f, 0.6f), RoadPaint, 2);
        }
    }
}

/// Returns where the wires meet it.
Vec3 PowerPole(Kit& kit, float x) {
    const Vec3 foot{x, 0, BuildingLine - 1.9f};
    const auto here = kit.Turned(foot, {});
    kit.Lathe({}, {{0.2f, 0}, {0.13f, 8.3f}, {0, 8.3f}}, Stone, 6);
    kit.Box({0, 7.6f, 0}, {0.12f, 0.12f, 1.5f}, Ink);
    kit.Lathe({0, 6.3f, 0}, {{0.2f, 0}, {0.42f, 0.2f}, {0.2f, 0.5f}}, Ink, 6);
    kit.Box({0, 1.6f, -0.16f}, {0.32f, 0.45f, 0.1f}, Yellow);
    kit.Box({0, 4.9f, -0.2f}, {0.5f, 0.6f, 0.3f}, Steel);
    kit.Block(Area::Around(0.3f, 0.2f));
    const auto horn = kit.Turned({0, 5.9f, -0.1f}, {-100, 35, 0});
    kit.Lathe({}, {{0.07f, 0}, {0.12f, 0.35f}, {0.32f, 0.6f}, {0, 0.4f}}, White, 8);
    // Counted from the caller's origin, not from the pole's frame, so Kerbside can string wires
    // between two poles. The height is that of the crossarm.
    return foot + Vec3::Up * 7.7f;
}

/// Poles and lamps take turns on the party walls, every second house.
void Kerbside(Kit& kit, float west, float east) {
    const int houses = HousesIn(east - west);
    Vec3 last = PowerPole(kit, west);
    // Goes past the last house to the east end of the block, so with 6 houses the walls are 2, 4
    // and 6.
    for (int wall = 2; wall < houses + 2; wall += 2) {
        const float x = Lerp(west, east, static_cast<float>(wall) / houses);
        // The end of the block gets a pole even when its turn is a lamp's, or the last wires would
        // have nothing to hang from. With 6 houses, wall 2 has a lamp, and 4 and 6 have poles.
        if (wall % 4 == 2 && wall < houses) {
            LampPost(kit, {x, BuildingLine - 1.9f, West});
            continue;
        }
        const Vec3 next = PowerPole(kit, x);
        // Two wires run from the ends of the crossarm, 0.65 either side, and two more hang over 1
        // lower. They pass the lamps, as only a pole becomes the new last.
        for (const Vec3 wire :
             {Vec3{0, 0, -0.65f}, Vec3{0, 0, 0.65f}, Vec3{0, -1.1f, 0}, Vec3{0, -1.2f, -0.1f}}) {
            Garland(kit, last + wire, next + wire, Trim::Bare, kit.Range(0.2f, 0.8f));
        }
        Garland(kit, last + Vec3::Down * 1.5f, next + Vec3::Down * 1.5f,
                kit.Roll(2) ? Trim::Lanterns : Trim::Pennants, 0.5f);
        last = next;
    }
}

void Houses(Kit& kit) {
    int trade = 0;
    for (const Area& block : HouseBlocks()) {
        // The number returned by one row starts the next, so the trades carry on from block to
        // block.
        trade = HouseRow(kit, {block.west, BuildingLine}, block.Width(), GroundFloor::Shop, trade);
        Kerbside(kit, block.west, block.east);
        kit.Block({block.west, BuildingLine - Doorstep, block.east, BuildingLine});
    }
}

void Promenade(Kit& kit) {
    constexpr float Bay = 4;
    for (int i = 0; StreetWest + i * Bay < StreetEast; ++i) {
        const auto bay = kit.At({StreetWest + (i + 0.5f) * Bay, RiverBank});
        kit.Box({Bay / 2, 0, 0}, {0.36f, 1.2f, 0.36f}, White);
        kit.Lathe({Bay / 2, 1.2f, 0}, {{0.12f, 0}, {0.24f, 0.16f}, {0, 0.45f}}, Glowing(Lamplight),
                  4);

        // Bay 2 is the middle of the first five, so a rail 20 long centred on it covers bays 0 to
        // 4, and the one at bay 7 covers 5 to 9.
        if (i % 5 == 2) {
            for (const float y : {0.4f, 0.85f}) kit.Box({0, y, 0}, {Bay * 5, 0.12f, 0.12f}, Teal);
        }
        // Bays 2 and 5 of each six stay empty. The planters at 1, 7, 13 alternate their flowers,
        // and the vendor's pole at 4 alternates with the cyclo at 10.
        switch (i % 6) {
            case 0: ParkBench(kit, {0, 1, North}); break;
            case 1:
                Planter(kit, Area::At(0, 0.8f, 2.4f, 0.8f), Clay,
                        i % 4 == 1 ? PaperFlower : ApricotBlossom);
                break;
            case 3: TeaTable(kit, {0, 1.1f}); break;
            case 4: i % 12 == 4 ? ShoulderPole(kit, {0, 1}) : Cyclo(kit, {0, 1.2f, West}); break;
        }
    }
    kit.Block({StreetWest, RiverBank - 0.2f, StreetEast, RiverBank + 0.2f});
}

/// An old city gate across each end, into whose shadow the traffic vanishes.
void CityGate(Kit& kit, float x, float yaw) {
    constexpr Paint Masonry{"#ffd28c"_rgb, Surface::Bricks};
    constexpr Color Shade = "#3a3044"_rgb;
    const auto here = kit.At({x, RoadMiddle, yaw});
    Wall(kit, {-10, 0, 10, 8}, 7, Masonry, Cream);
    kit.Dot({0, 1.6f, -0.03f}, 4.7f, Cream);
    kit.Dot({0, 1.6f, -0.06f}, 4.25f, Shade);
    // As wide as the dark disc, 2 * 4.25, and reaching from the ground to its middle at 1.6, so
    // the half circle above becomes an arch with straight sides.
    kit.Panel({0, 0.8f, -0.06f}, {8.5f, 1.6f}, Shade);
    kit.Box({0, 7, 3}, {8, 2.6f, 4}, Red);
    kit.Barrier({-5.4f, 0, 5.4f, 6}, 11.6f);
    TiledRoof(kit, {-5.4f, 0, 5.4f, 6}, 9.6f, 2, Red);
    Signboard(kit, {0, 8.3f, 1}, {6, 1.4f}, {"PHỐ IRONVALE", {}, Ink, Gold});
    for (const float side : Sides) {
        kit.Box({side * 5.3f, 0, -0.15f}, {0.9f, 7.6f, 0.5f}, Cream);
        kit.Panel({side * 5.3f, 3.6f, -0.42f}, {0.6f, 4.6f}, Red);
        kit.Pipe({{side * 8, 7, 0.3f}, {side * 8, 10, 0.3f}}, 0.05f, White);
        Flag(kit, {side * 8, 10, 0.3f}, 1.8f);
        DrumFace(kit, {side * 7.8f, 4, -0.03f}, 1.3f, Red, Yellow);
    }
    Garland(kit, {-5.3f, 7, -0.5f}, {5.3f, 7, -0.5f}, Trim::Lanterns, 0.3f);
}

void Floors(Kit& kit) {
    kit.Floor({StreetWest, RiverBank, StreetEast, BuildingLine + 0.1f});
    for (const Lot& lot : GymLots) {
        const auto here = kit.At({lot.x, BuildingLine});
        kit.Ground({-lot.halfWidth, 0, lot.halfWidth, Forecourt}, Pavers);
        kit.Floor({-lot.halfWidth, 0, lot.halfWidth, Forecourt + 0.1f});
        // A way 4 wide from the building line to the lot's door, beyond the paved strip.
        kit.Floor({-2, 0, 2, lot.door});
    }
}

void Signposts(Kit& kit, Street& street) {
    for (const Lot& lot : {ParkLot, AlleyLot, DistrictLot, PremiumLot, TowerLot}) {
        // The id, gate and door of a lot go in together, so these three lists share their indices.
        street.gateIds.push_back(lot.id);
        street.gates.push_back(&kit.Point("Cong", {lot.x, street.walkNorth}));
        street.doors.push_back(&kit.Point("Cua", {lot.x, BuildingLine + lot.door}));
    }
    for (const Lot& lot : {ParkLot, DistrictLot, PremiumLot}) {
        const Spot filmer{lot.x + 5.6f, BuildingLine, North - 20};
        street.tiktok.push_back(&kit.Point("Cho quay", filmer));
        const auto rug = kit.Flat({filmer.x - 0.5f, filmer.z - 0.2f}, 2);
        kit.Dot({}, 1.45f, White);
        // Thin steps toward the viewer, 0.004 each, keep the disc and the star from flickering
        // against what lies under them.
        kit.Dot({0, 0, -0.004f}, 1.33f, Pink);
        kit.Star({0, 0, -0.008f}, 1.2f, Yellow);
    }
}

void CarTemplates(Street& street) {
    for (const auto draw : {Taxi, FruitTruck, Hatchback}) {
        Object& car = Group("Mau xe", *street.object);
        // Switched off, so the model itself doesn't show in the street. Each gets its own object
        // and kit, which keeps it out of the street's meshes.
        car.SetActive(false);
        Kit kit(car);
        draw(kit);
        street.cars.push_back(&car);
    }
}

}  // namespace

void BuildStreet(Street& street) {
    // The ground is one piece: it has next to no triangles to save by cutting it up.
    Kit ground(*street.object, {.shadows = false});
    Roadway(ground);
    Floors(ground);

    Kit kit(*street.object, {.stretchLength = StretchLength, .sun = StreetSun});
    Markings(kit);
    Houses(kit);
    Promenade(kit);
    CityGate(kit, StreetWest, East);
    CityGate(kit, StreetEast, West);
    Signposts(kit, street);
    CarTemplates(street);
}

}  // namespace Town
