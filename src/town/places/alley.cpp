/*
 * Lays out one gym from fixed coordinates: a lane from the street, a walled yard behind it, and
 * the machines, props and signs in both. BuildAlley creates the Gym first, because the other
 * functions draw through its kit or register spots with it. Positions count from the lot's origin,
 * with x to the east and z to the north, until a kit.At or kit.Flat moves that origin for the rest
 * of a block.
 */
#include "town/gym.h"
#include "town/places/places.h"
#include "town/plan.h"
#include "town/props/counters.h"
#include "town/props/furniture.h"
#include "town/props/gear.h"
#include "town/props/houses.h"
#include "town/props/murals.h"
#include "town/props/plants.h"
#include "town/props/stalls.h"
#include "town/props/vehicles.h"

// The cheap gym: old iron in a yard at the end of a lane, under the neighbours' washing.

namespace Town {
namespace {

using enum MType;

constexpr Color Sky = "#f3dfc0"_rgb;
constexpr Livery OldIron{"#3c9a80"_rgb, "#e0a32e"_rgb, "#d23f30"_rgb, "#41434c"_rgb};
constexpr Paint Concrete{"#e2d0b0"_rgb, Surface::Grain};
constexpr Paint Mat{"#b5836a"_rgb, Surface::Planks};
constexpr Paint Brick{"#dd7a52"_rgb, Surface::Bricks};
constexpr Color Limewash = "#7fcfc4"_rgb;
constexpr Area Plot = AlleyLot.Plot();
// The lane takes the plot up to z 6.5 and the yard the rest. The station rows and most props use
// plain numbers, so they stay put when this border moves.
constexpr Area Yard{Plot.west, 6.5f, Plot.east, Plot.north};
constexpr float LaneHalfWidth = 2;
constexpr float WallHeight = 5.2f;

// Row by row from the south.
// clang-format off
constexpr Station Stations[] = {
    {Run, {-7.4f, 13.2f}, 1}, {Run, {-4.7f, 13.2f}}, {Bike, {-2.1f, 13.4f}},
    {Bench, {2.5f, 14}}, {Bench, {6.1f, 14}, 2},

    {Pull, {-7, 19.4f}, 3}, {Squat, {-3.3f, 19.3f}}, {Bench, {-0.2f, 18.6f}},
    {Pull, {3.6f, 19.4f}}, {Squat, {7.2f, 19.3f}},
};
// clang-format on

void Lane(Gym& gym) {
    Kit& kit = gym.kit;
    kit.Ground({-LaneHalfWidth, 2, LaneHalfWidth, Yard.south}, Concrete);
    kit.Patch({0.5f, 4}, 0.5f, "#7b7468"_rgb, 1);
    for (const float side : Sides) {
        // Covers x 2 to 9.5 and z 2 to 6.5 on either side. These are typed numbers that meet
        // LaneHalfWidth and Yard.south, and must change along with them.
        kit.Ground(Area::At(side * 5.75f, 4.25f, 7.5f, 4.5f), {"#e9a17a"_rgb, Surface::Tiles});
        Wall(kit, Area::At(side * 2.2f, 4.2f, 0.3f, 4.6f), 1, Brick, Cream);
        // Runs from x 2.1 to 9.5, which leaves an opening 4.2 wide for a lane 4 wide.
        Wall(kit, Area::At(side * 5.8f, Yard.south, 7.4f, 0.3f), 1.1f, Brick, Cream);
        Wall(kit, Area::At(side * 5.9f, 2.2f, 7.1f, 0.2f), 0.25f, Brick, Cream);
        Kumquat(kit, {side * 2.9f, 5.7f});
    }
    gym.NameBoard({4.4f, 1.6f}, {{}, "Hẻm 42 · Đi thẳng 5 m", Yellow, Red});
    for (int i = 0; i < 3; ++i) Scooter(kit, {i * -1.6f - 3.9f, 3.7f, -40}, Bright(i * 3));
    StandingSign(kit, {-2.9f, 1.3f}, {"GIỮ XE\n5K", {}, White, Red});
    SoupPot(kit, {8.4f, 5.2f});
    TeaTable(kit, {6.4f, 4.4f});
    // Sits on the west lane wall, which runs along x -2.2 and is 1 high.
    Cat(kit, {-2.2f, 2.6f, 80, 1.14f}, "#f0a04b"_rgb);
}

/// Odd squares from several sets, with one missing here and there.
void FoamMats(Kit& kit, Area area) {
    constexpr float Side = 1.2f;
    constexpr Color Faded[] = {"#d98672"_rgb, "#76a5c9"_rgb, "#e3c378"_rgb, "#83b896"_rgb};
    // The loops test a mat's middle, not its edge, so an area that is no multiple of 1.2 gets mats
    // that stick out. The areas used here fit: 18 by 4.8 takes 15 by 4.
    for (float z = area.south + Side / 2; z < area.north; z += Side) {
        for (float x = area.west + Side / 2; x < area.east; x += Side) {
            if (kit.Roll(12) == 0) continue;
            kit.Ground(Area::At(x, z, Side - 0.04f, Side - 0.04f),
                       {kit.Pick(Faded), Surface::Grain}, 1);
        }
    }
}

void Cracks(Kit& kit) {
    for (const Vec2 start :
         {Vec2{-0.5f, 11.4f}, Vec2{-2, 16.3f}, Vec2{3.5f, 16.4f}, Vec2{-1, 22.4f}}) {
        // The name is never used, but the object must live to the end of the loop body: it keeps
        // the strokes below relative to this start and flat on the ground.
        const auto flat = kit.Flat(start, 2);
        Vec3 from;
        for (int i = 0; i < 4; ++i) {
            const Vec3 to = from + Vec3{kit.Range(0.15f, 0.4f), i % 2 ? -0.15f : 0.3f, 0};
            // The exchange hands over the old end and moves from on to the new one, so the four
            // strokes form one unbroken zigzag.
            Stroke(kit, std::exchange(from, to), to, 0.035f, Concrete.color * 0.7f);
        }
    }
}

void Shell(Gym& gym) {
    Kit& kit = gym.kit;
    kit.Ground({Yard.west, Yard.south, Yard.east, 11}, {"#ffcf9e"_rgb, Surface::FlowerTiles});
    kit.Ground({Yard.west, 11, Yard.east, Yard.north}, Concrete);
    FoamMats(kit, {-9, 17.2f, 9, 22});
    FoamMats(kit, {0.6f, 11.2f, 9, 16});
    FoamMats(kit, {-9.3f, 11.2f, -0.9f, 16});
    Cracks(kit);
    for (const float side : Sides) {
        // A row runs along its own x, and the two are turned opposite ways. The west one therefore
        // starts at HouseDepth and runs north, the east one starts at Plot.north and runs south,
        // and both cover the same stretch.
        HouseRow(kit, {side * Plot.east, side < 0 ? HouseDepth : Plot.north, side * 90},
                 Plot.north - HouseDepth, GroundFloor::Home);
    }
    HouseRow(kit, {Plot.west, Plot.north + 1.5f}, Plot.Width(), GroundFloor::Home);

    // From here on, positions count from the foot of the back wall: y is the height and a z below
    // 0 lies towards the yard. The small negative z values hold flat things just off the wall's
    // face.
    const auto wall = kit.At({0, Yard.north});
    Wall(kit, {Yard.west, 0, Yard.east, 0.4f}, WallHeight, Limewash, Cream);
    kit.Panel({0, 0.6f, -0.02f}, {Yard.Width(), 1.2f}, Brick);
    Awning(kit, {0, WallHeight + 0.55f, 0.4f}, Yard.Width(), 1.1f, Blue);
    Signboard(kit, {0, 4, 0}, {5.2f, 1.6f}, {gym.Name(), "Anh Tư · Thể hình từ 1995", Yellow, Red});
    Poster(kit, {-3.9f, 3.8f, 0}, Red, "KHỔ LUYỆN\nTHÀNH TÀI");
    Poster(kit, {3.9f, 3.8f, 0}, Blue, "LỰC SĨ\nPHƯỜNG 7");
    Poster(kit, {-8, 2.6f, 0}, Green, "TẬP XONG\nCẤT TẠ");
    WallClock(kit, {5.9f, 4, 0});
    Flag(kit, {-6.7f, 4.6f, -0.05f}, 1.5f);
    kit.Text({7.9f, 3.3f, -0.03f}, {2.4f, 1.2f}, "KHOAN CẮT\nBÊ TÔNG", "#b5372c"_rgb);
}

void Garlands(Kit& kit) {
    Garland(kit, {Yard.west, 7.6f, 22.5f}, {Yard.east, 8, 23.5f}, Trim::Laundry, 0.7f);
    Garland(kit, {Yard.west, 5.2f, 21.5f}, {-3, 5.4f, Yard.north - 0.6f}, Trim::Bulbs, 0.4f);
    Garland(kit, {Yard.east, 5.2f, 21.5f}, {3, 5.4f, Yard.north - 0.6f}, Trim::Bulbs, 0.4f);
}

void Amenities(Gym& gym) {
    Kit& kit = gym.kit;
    const Spot desk{-4.2f, 9.9f};
    ReceptionDesk(kit, desk, {{Wood, Surface::Planks}, DarkWood, Red});
    // The gym gets the same Spot as the desk, so moving one moves both. The tea cart below works
    // alike.
    gym.Reception(desk);

    const Spot tea{4, 9.9f};
    FoodCart(kit, tea, "TRÀ ĐÁ", Blue, Gold);
    gym.Drinks(tea);
    TeaTable(kit, {7, 8.2f});
    WaterCooler(kit, {5.6f, 10});
    Lockers(kit, {-9.1f, 8.7f, East}, 4, "#5d8fb5"_rgb);
    gym.Mirror({0, Yard.north - 0.15f}, 4.4f, DarkWood);
}

void Clutter(Kit& kit) {
    DumbbellRack(kit, {-4.4f, 23.4f}, OldIron);
    Kettlebells(kit, {4.2f, 23.5f});
    Tyres(kit, {-8.6f, 23.1f});
    PunchBag(kit, {8.4f, 23});
    StandingFan(kit, {-2.7f, 23.3f, -20});
    StandingFan(kit, {8.9f, 16.8f, 60});
    StandingFan(kit, {-8.9f, 17.2f, -55});
    PlateStack(kit, {6.3f, 23.2f}, OldIron);
    PlateStack(kit, {-6.6f, 23.2f}, OldIron);
    // Loose props are placed by hand between the rows in Stations, and nothing here checks one
    // against the other.
    StrayWeights(kit, {1.6f, 16.6f, 20}, OldIron);
    StrayWeights(kit, {-5.2f, 16.7f, -30}, OldIron);
    Stool(kit, {2.7f, 23.3f, 20}, Red);
    Stool(kit, {-6.5f, 9.6f, 35}, Blue);
}

}  // namespace

void BuildAlley() {
    Gym gym(NewPlace("Hem", AlleyLot.Origin()), AlleyLot.id, Sky, OldIron);
    gym.Zone(Yard, {0, 14.6f, North}, {-8, 8, 8, 22});
    gym.Machines(Mat, Stations);
    Lane(gym);
    Shell(gym);
    Garlands(gym.kit);
    Amenities(gym);
    Clutter(gym.kit);
}

}  // namespace Town
