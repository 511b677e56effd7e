/*
 * Lays out a hall as bands from south to north: entrance, three coloured machine zones, a strip of
 * lawn and three studios against the back wall. BuildDistrict creates the Gym, whose kit the other
 * functions draw with, then adds floors, walls, rooms and props. Hall and StudiosFrom fix the
 * outline, while the borders between zones and most props are plain numbers that have to agree
 * with Stations.
 */
#include "platform/core/text.h"
#include "town/gym.h"
#include "town/places/places.h"
#include "town/plan.h"
#include "town/props/counters.h"
#include "town/props/furniture.h"
#include "town/props/gear.h"
#include "town/props/murals.h"
#include "town/props/plants.h"
#include "town/studios.h"

// The big gym: rows of machines on zones of coloured rubber, and three studios along the back.

namespace Town {
namespace {

using enum MType;

constexpr Color Sky = "#cfe2f7"_rgb;
constexpr Color Navy = "#27407c"_rgb;
constexpr Livery ClubColors{.frame = White, .accent = Orange, .pad = Orange, .plates = Ink};
constexpr Fittings ClubFittings{White, Wood, Orange};
constexpr Paint Mat{"#4a5470"_rgb, Surface::Grain};
constexpr Area Hall{-DistrictLot.halfWidth, 2, DistrictLot.halfWidth, DistrictLot.depth};
constexpr float StudiosFrom = 23.2f;
constexpr float WallHeight = 7.2f;

// Row by row from the south.
// clang-format off
constexpr Station Stations[] = {
    {Run, {-10.6f, 9.3f}, 1}, {Run, {-8, 9.3f}}, {Run, {-5.4f, 9.3f}}, {Run, {-2.8f, 9.3f}},
    {Bike, {2.8f, 9.6f}}, {Bike, {5.2f, 9.6f}}, {Bike, {7.6f, 9.6f}}, {Bike, {10, 9.6f}, 2},

    {Bench, {-6.6f, 15}}, {Bench, {-2.4f, 15}}, {Bench, {1.9f, 15}}, {Bench, {6.1f, 15}, 3},

    {Pull, {-6.6f, 19.6f}}, {Squat, {-2.9f, 19.5f}}, {Pull, {3.3f, 19.6f}},
    {Squat, {6.9f, 19.5f}}, {Squat, {13.2f, 19.5f}},
};
// clang-format on

/// A strip of the floor from wall to wall, with a line along its south edge.
void ColorZone(Kit& kit, float south, float north, Color rubber) {
    kit.Ground({Hall.west, south, Hall.east, north}, {rubber, Surface::Tiles});
    // The line is 0.12 wide and centred on the border, so half of it lies over the zone to the
    // south.
    kit.Ground({Hall.west, south - 0.06f, Hall.east, south + 0.06f}, White, 1);
}

void Floors(Kit& kit) {
    kit.Ground({-1.7f, 1.2f, 1.7f, 4}, {Navy, Surface::Grain}, 2);
    {
        const auto doormat = kit.Flat({0, 2.6f}, 3);
        kit.Text({}, {3, 1.6f}, "XIN CHÀO", White);
    }
    kit.Ground({Hall.west, Hall.south, Hall.east, 7.2f}, {"#f7e6c8"_rgb, Surface::Tiles});
    // Each zone starts at the z where the last one ended and holds one row of Stations: runs and
    // bikes at about 9.5, benches at 15, pulls and squats at about 19.5. Move a border and its row
    // together.
    ColorZone(kit, 7.2f, 11.6f, "#43b9ee"_rgb);
    ColorZone(kit, 11.6f, 17.2f, "#8fa6ea"_rgb);
    ColorZone(kit, 17.2f, 21.4f, "#ffb257"_rgb);
    kit.Ground({Hall.west, 21.4f, Hall.east, StudiosFrom}, {"#62c86a"_rgb, Surface::Lawn});
    // Fifteen lines, each from z 21.4 to 23.2, which is just the depth of the lawn.
    for (float x = -14; x <= 14; x += 2) kit.Ground(Area::At(x, 22.3f, 0.1f, 1.8f), White, 1);

    const auto flat = kit.Flat({0, 9.3f}, 2);
    kit.Dot({}, 1.4f, White);
    // The slight negative z lifts the emblem off the disc below it, as two faces in one plane
    // would flicker.
    Emblem(kit, {0, 0, -0.004f}, 1.27f, Orange, White);
}

void FrontAndSides(Gym& gym) {
    Kit& kit = gym.kit;
    for (const float side : Sides) {
        // Runs from x 2.5 to 15.5 on either side and leaves an entrance 5 wide between the two
        // lamp posts.
        Wall(kit, Area::At(side * 9, Hall.south, 13, 0.4f), 0.9f, White, Orange);
        Planter(kit, Area::At(side * 11.5f, 1.3f, 6, 0.8f), Navy, ApricotBlossom);
        kit.Soft({side * 2.5f, 0, Hall.south}, {0.6f, 1.9f, 0.6f}, Orange, 0.1f);
        kit.Ball({side * 2.5f, 2.1f, Hall.south}, 0.26f, Glowing(Lamplight));

        // The two side walls are turned opposite ways, so their own x runs south on the east wall
        // and north on the west one. Multiplying x by side evens that out: side * 5.5 is 5.5
        // nearer the street on both.
        const auto wall = kit.At({side * Hall.east, Hall.Center().z, side * 90});
        // It runs on to the street, over the neighbour's mural.
        const float middle = side * Hall.south / 2;
        // The hall's middle is at (2 + Hall.north) / 2. A shift of 1 towards the street puts the
        // wall's middle at Hall.north / 2, so a length of Hall.north reaches from z 0 to the back.
        Wall(kit, Area::At(middle, 0, Hall.north, 0.4f), 4.4f, Cream, Orange);
        // The wall is 0.4 thick, so its face is at -0.2. Paint goes on in layers from there:
        // panels at -0.22, stripes at -0.225, words at -0.24.
        kit.Panel({middle, 0.5f, -0.22f}, {Hall.north, 1}, Navy);
        kit.Panel({middle, 3.9f, -0.22f}, {Hall.north, 0.3f}, Orange);
        for (int i = 0; i < 3; ++i) {
            const Vec3 foot{side * 12 + i * 0.9f - 1.6f, 1, -0.225f};
            Stroke(kit, foot + Vec3::Up * 0.2f, foot + Vec3{1.5f, 2.55f, 0}, 0.5f,
                   i == 1 ? Blue : Orange);
        }
        Poster(kit, {side * 5.5f, 2.5f, -0.2f}, Blue, "HÔM NAY\nHƠN HÔM QUA");
        Poster(kit, {side * -3.5f, 2.5f, -0.2f}, Red, "ĐỪNG BỎ\nNGÀY CHÂN");
        kit.Text({side * -10, 2.6f, -0.24f}, {6, 1.4f},
                 side < 0 ? "CHÁY HẾT MÌNH" : "HÍT VÀO · THỞ RA", Navy);
    }
    gym.NameBoard({-5, 1.3f}, {{}, "Zumba · Đạp xe · Yoga", Navy});
}

void BackWall(Gym& gym) {
    Kit& kit = gym.kit;
    const auto back = kit.At({0, Hall.north});
    Wall(kit, {Hall.west, 0, Hall.east, 0.5f}, WallHeight, Navy, Orange);
    kit.Panel({0, 4.7f, -0.04f}, {Hall.Width(), 0.16f}, Glowing(Orange));
    kit.Text({0, 5.95f, -0.05f}, {9, 2.1f}, gym.Name(), White);
    for (const float side : Sides) {
        Emblem(kit, {side * 5.8f, 5.95f, -0.05f}, 0.9f, Glowing(Orange), Glowing(White));
        for (int i = 0; i < 3; ++i) {
            kit.Panel({side * (8.8f + i * 2.4f), 5.95f, -0.04f}, {2, 1.4f}, Glowing(Pane * 0.85f));
        }
    }
}

struct Room {
    ClassKind kind;
    float x;
    Color color;
    Paint floor;
};

constexpr Room Rooms[] = {
    {ClassKind::Spin, -10.2f, "#19b8d8"_rgb, {"#55608f"_rgb, Surface::Tiles}},
    {ClassKind::Zumba, 0, Pink, {"#f5c68e"_rgb, Surface::Planks}},
    {ClassKind::Yoga, 10.2f, "#7cbd5a"_rgb, {"#f7e3b8"_rgb, Surface::Planks}},
};

void StudioRoom(Kit& kit, const Room& room) {
    const float depth = Hall.north - StudiosFrom;
    const Spot middle{room.x, StudiosFrom + depth / 2};
    // Gets the middle in the hall's coordinates, so it comes before the At below, which moves the
    // origin to that very point.
    const Studio& studio = AddStudio(kit, middle, room.kind, room.color);

    const auto here = kit.At(middle);
    // As wide as the distance between the x values in Rooms, so the three floors meet without a
    // gap. Change 10.2 in both places, and the 5.1 of the wall below.
    kit.Ground(Area::Around(10.2f, depth), room.floor);
    for (const float side : Sides) {
        Wall(kit, Area::At(side * 3.5f, -depth / 2, 3.2f, 0.2f), 0.6f, room.color, White);
    }
    // Put up on the east side alone, so that neighbours share one wall: the middle room's stands
    // at 5.1, where the next room begins.
    Wall(kit, Area::At(5.1f, 0, 0.2f, depth), 1.2f, White, Orange);

    // Nested in the room's frame, so half the depth from its middle leads to the back wall, less
    // 0.02 to stay in front of it.
    const auto wall = kit.At({0, depth / 2 - 0.02f});
    kit.Panel({0, 2.3f, 0}, {10, 4.6f}, room.color);
    kit.Dot({0, 1.7f, -0.02f}, 1.65f, Glowing(Lerp(room.color, White, 0.55f) * 0.9f));
    kit.Text({0, 3.95f, -0.04f}, {5, 1.2f}, ToUpper(studio.Title()), White);
    for (int i = 0; i < 10; ++i) {
        // Bars 0 to 4 go left and 5 to 9 right, counted outward from the middle: bar 7 stands at
        // 2.3 + 2 * 0.52 = 3.34. The innermost edge, at 2.13, clears the disc of radius 1.65.
        const float x = (i < 5 ? -1 : 1) * (2.3f + i % 5 * 0.52f);
        const float height = kit.Range(1.8f, 3.8f);
        // Placed by its middle, so half the height keeps the foot on the floor however tall the
        // bar turns out.
        kit.Panel({x, height / 2, -0.02f}, {0.34f, height},
                  Lerp(room.color, White, 0.25f + i % 2 * 0.3f));
    }
}

void Amenities(Gym& gym) {
    Kit& kit = gym.kit;
    const Spot desk{-4.6f, 5.6f};
    ReceptionDesk(kit, desk, ClubFittings);
    // Desk, bar and clothes rack each share one Spot between the prop and the gym, so the two
    // cannot drift apart.
    gym.Reception(desk);

    const Spot bar{14, 5.2f, West};
    DrinksBar(kit, bar, "QUẦY NƯỚC", ClubFittings);
    gym.Drinks(bar);

    const Spot rack{5.2f, 5.8f};
    ClothesRack(kit, rack);
    gym.Clothes(rack);
    gym.Mannequin({7.8f, 5.8f});
    gym.Mannequin({9.4f, 5.8f});
    // The side wall's inner face is at Hall.west + 0.2, so this hangs 0.1 in front of it.
    gym.Mirror({Hall.west + 0.3f, 14.6f, East}, 5, Orange);

    Sofa(kit, {-9.2f, 5.8f}, Orange);
    Lockers(kit, {Hall.west + 0.6f, 5, East}, 6, Blue);
    PottedPalm(kit, {-7, 5.9f});
    PottedPalm(kit, {-11.4f, 5.9f}, Orange);
}

void Clutter(Kit& kit) {
    DumbbellRack(kit, {Hall.east - 0.8f, 13.2f, West}, ClubColors);
    DumbbellRack(kit, {Hall.east - 0.8f, 15.9f, West}, ClubColors);
    StrayWeights(kit, {0, 20.2f, 15}, ClubColors);
    GymBalls(kit, {10, 19.4f});
    PunchBag(kit, {-14.2f, 20});
    Kettlebells(kit, {-11.8f, 20.4f});
    Tyres(kit, {-9.6f, 19.8f});
    PlateStack(kit, {10.2f, 15}, ClubColors);
    PlateStack(kit, {-9.6f, 15}, ClubColors);
    WaterCooler(kit, {Hall.east - 0.6f, 9.6f, West});
    TowelShelf(kit, {Hall.west + 0.6f, 9.6f, East});
}

}  // namespace

void BuildDistrict() {
    Gym gym(NewPlace("Gym quan", DistrictLot.Origin()), DistrictLot.id, Sky, ClubColors);
    gym.Zone(Hall, {0, 12, North}, {-12, 4, 12, 22.5f});
    gym.Machines(Mat, Stations);
    Floors(gym.kit);
    FrontAndSides(gym);
    BackWall(gym);
    for (const Room& room : Rooms) StudioRoom(gym.kit, room);
    Amenities(gym);
    Clutter(gym.kit);
}

}  // namespace Town
