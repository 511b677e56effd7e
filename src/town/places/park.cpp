/*
 * Lays out an outdoor gym in two parts: the plot with its paths, machines, entrance and dance
 * floor, and a lake view to the north of it. BuildPark keeps the place's root, because the Gym and
 * LakeView both build on it, the latter with a Kit of its own. The plot's functions share the
 * gym's kit and its coordinates, and a kit.At or kit.Flat shifts these for the rest of a block.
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
#include "town/studios.h"

// The free gym: painted steel on a lawn, and folk dancing by a lake with an old tower in it.

namespace Town {
namespace {

using enum MType;

constexpr Color Sky = "#bfe6f5"_rgb;
constexpr Livery PaintedSteel{.frame = "#1fa5e0"_rgb, .accent = Yellow, .pad = Red, .plates = Red};
constexpr Paint Grass{"#86d05a"_rgb, Surface::Lawn};
constexpr Paint Path{"#f6d9a8"_rgb, Surface::Bricks};
constexpr Paint Mat{"#ee8a5c"_rgb, Surface::Grain};
constexpr Area Plot = ParkLot.Plot();
// Starts where the low wall along the plot's north edge ends, also at Plot.north + 0.4.
constexpr Area Lake{-21, Plot.north + 0.4f, 21, 43};
constexpr Spot DanceFloor{0, 21.6f};

// Row by row from the south.
// clang-format off
constexpr Station Stations[] = {
    {Run, {-5.8f, 8.7f}}, {Bike, {-3, 9.1f}}, {Bike, {3, 9.1f}}, {Run, {5.8f, 8.7f}},

    {Pull, {-6.8f, 14.6f}}, {Squat, {-3.1f, 14.5f}}, {Bench, {0, 14.4f}}, {Pull, {3.7f, 14.6f}},
};
// clang-format on

void Grounds(Kit& kit) {
    kit.Ground({Plot.west, 2, Plot.east, Plot.north}, Grass);
    kit.Ground({-1.6f, 2, 1.6f, 10.5f}, Path, 2);
    kit.Ground({-10, 10.5f, 10, 12.8f}, Path, 2);

    for (int i = 0; i < 50; ++i) {
        const auto daisy =
            kit.Flat({kit.Range(Plot.west, Plot.east), kit.Range(2.5f, Plot.north)}, 1);
        // Every third one is yellow: 17 of the 50, from i = 0 to 48.
        kit.Star({}, 0.13f, i % 3 ? White : Yellow);
    }
    for (const float side : Sides) {
        // Runs from x 2.4 to 13.4 on either side, which leaves the way in open between the
        // gateposts at 2.5.
        Hedge(kit, Area::At(side * 7.9f, 2, 11, 0.9f));
        Hedge(kit, Area::At(side * 13, 14.2f, 0.9f, 23.4f));
    }

    const auto paving = kit.Flat({0, 7.8f}, 3);
    DrumFace(kit, {}, 1.85f, "#f9e0ae"_rgb, "#dd8f48"_rgb);
}

void Entrance(Gym& gym) {
    Kit& kit = gym.kit;
    for (const float side : Sides) {
        kit.Soft({side * 2.5f, 0, 2}, {0.8f, 1.6f, 0.9f}, Yellow);
        // The cap sits on the post, which is 1.6 high. Its profile starts on the axis, goes out
        // along the underside and climbs back to the axis, so the shape is closed and faces
        // outward.
        kit.Lathe({side * 2.5f, 1.6f, 2}, {{0, 0}, {0.8f, 0}, {0.3f, 0.25f}, {0, 0.6f}}, RoofTile,
                  4);
    }
    gym.NameBoard({-4.9f, 1.3f}, {{}, "Khỏe để xây dựng quê hương", Green});

    const Spot guard{-5, 5.2f};
    Counter(kit, guard, "BẢO VỆ", {{Yellow, Surface::Planks}, White, Green});
    // The fourth value is the height: the cat sits up at 1.25, and follows the counter when guard
    // moves.
    Cat(kit, {guard.x + 0.6f, guard.z, 0, 1.25f}, Orange);
    gym.Reception(guard);

    const Spot cart{4.6f, 5.2f};
    FoodCart(kit, cart, "NƯỚC MÍA", Green, Yellow);
    Parasol(kit, {9.4f, 5.2f}, Orange);
    TeaTable(kit, {8.6f, 4.4f});
    gym.Drinks(cart);
}

void Dancing(Kit& kit) {
    // Has to be a reference: the names set below belong in the studio that AddStudio hands back,
    // and a copy would lose them.
    Studio& studio = AddStudio(kit, DanceFloor, ClassKind::Zumba, Pink);
    studio.title = "Dân vũ";
    studio.room = "Sân ven hồ";
    studio.coach = "Cô Năm";

    const auto here = kit.At(DanceFloor);
    kit.Outline(StudioFloor, 0.4f, White, 4);
    kit.Ground(StudioFloor, {"#ffc9a1"_rgb, Surface::FlowerTiles}, 3);
    for (const float side : Sides) {
        LampPost(kit, {side * 5.2f, 3.7f});
        Planter(kit, Area::At(side * 5.7f, 0, 0.9f, 4), White, ApricotBlossom);
    }
    // Hangs between the two lamp posts, which stand at the same x and z.
    Garland(kit, {-5.2f, 4.1f, 3.7f}, {5.2f, 4.1f, 3.7f}, Trim::Pennants, 0.6f);
}

void Gardens(Kit& kit) {
    Wall(kit, {Plot.west, Plot.north - 0.1f, Plot.east, Plot.north + 0.4f}, 0.5f, Stone, White);
    Tree(kit, {-8.2f, 24.3f}, 1.15f, FlameBlossom);
    Tree(kit, {8.4f, 24}, 1.1f, ApricotBlossom);
    Tree(kit, {-12, 24.6f}, 1.05f);
    Tree(kit, {12, 24.6f}, 1.15f, FlameBlossom);
    Tree(kit, {-12, 8.5f}, 0.9f);
    Palm(kit, {11.8f, 8});
    for (const float side : Sides) {
        ParkBench(kit, {side * 11.3f, 11.7f, side * 90});
        ParkBench(kit, {side * 8.6f, 21.8f});
        FlowerBed(kit, {side * 9.8f, 15.6f}, 1.3f);
        FlowerBed(kit, {side * 11, 19}, 1.1f);
        Bush(kit, {side * 2.3f, 0.25f, 3.3f}, 0.5f, PaperFlower);
    }
    Kumquat(kit, {-7.4f, 5.2f});
    StandingSign(kit, {-9.4f, 5}, {"TẬP\nMIỄN PHÍ", {}, White, Green});
    Bin(kit, {10.4f, 3.6f});
}

/// Three storeys of arches, each smaller than the one below.
void LakeTower(Kit& kit, Spot spot) {
    constexpr Color Plaster = "#efe2c4"_rgb;
    const auto here = kit.At(spot);
    kit.Blob({}, {4.2f, 0.6f, 3.2f}, Leaf);
    for (int storey = 0; storey < 3; ++storey) {
        // The storeys are 3.8, 2.8 and 1.8 wide and start at 0.4, 2.3 and 4.2.
        const float half = 1.9f - storey * 0.5f;
        const float floor = 0.4f + storey * 1.9f;
        kit.Box({0, floor, 0}, {half * 2, 1.9f, half * 2}, Plaster);
        // The eaves stick out by 0.2 on each side and end at floor + 1.95, so they reach 0.05 into
        // the storey above and leave no gap.
        kit.Box({0, floor + 1.75f, 0}, {half * 2 + 0.4f, 0.2f, half * 2 + 0.4f}, RoofTile);
        // The north side gets no arches, as it faces away from the park.
        for (const float yaw : {South, West, East}) {
            const auto wall = kit.At({.yaw = yaw, .y = floor});
            for (int arch = 0; arch < 3 - storey; ++arch) {
                // Centres the row on the wall: three arches stand at -1.15, 0 and 1.15, two at
                // -0.575 and 0.575, one at 0. The divisor must stay a float, or the row of two
                // would slip to one side.
                const Vec3 top{(arch - (2 - storey) / 2.0f) * 1.15f, 1.05f, -half - 0.03f};
                kit.Dot(top, 0.34f, Glowing(Gold));
                // As wide as the disc above and hung from its middle, so the two together make an
                // arch with a round head.
                kit.Panel(top + Vec3::Down * 0.45f, {0.68f, 0.9f}, Glowing(Gold));
            }
        }
    }
    // The top storey ends at 4.2 + 1.9 = 6.1. This number does not follow the loop, so it changes
    // by hand with the number or height of storeys.
    kit.Lathe({0, 6.1f, 0}, {{1.9f, 0.15f}, {1.2f, 0.2f}, {0.4f, 0.7f}, {0, 1.4f}}, RoofTile, 4);
}

/// Arching along +x from the spot.
void RedBridge(Kit& kit, Spot spot) {
    constexpr int Spans = 7;
    const auto here = kit.At(spot);
    const auto deck = [](int post) {
        // Half a sine wave: 0.3 high at both ends and about 1.37 at posts 3 and 4. Neighbouring
        // spans ask for the same post, so their edges meet exactly.
        return Vec3{post * 1.7f, 0.3f + 1.1f * std::sin(Pi * post / Spans), 0};
    };
    for (int post = 0; post < Spans; ++post) {
        const Vec3 across = Vec3::Forward * 0.8f;
        const Vec3 from = deck(post);
        const Vec3 to = deck(post + 1);
        // The corners run clockwise as seen from above.
        kit.Sheet({from - across, from + across, to + across, to - across}, Clay);
        for (const float side : Sides) {
            const Vec3 rail = across * side + Vec3::Up * 0.8f;
            // Stands at the far end of its span, so no post is put up twice. It rises from y 0 to
            // 1 above the deck, 0.2 higher than the middle of the handrail.
            kit.Box(to.Flat() + across * side, {0.18f, to.y + 1, 0.18f}, Red);
            kit.Beam(from + rail, to + rail, 0.14f, Red);
            kit.Beam(from + across * side, to + across * side, 0.22f, Red);
        }
    }
}

void LakeView(Object& park) {
    // Shadows are switched for a whole kit, so the view needs one of its own beside the gym's.
    Kit kit(park, {.shadows = false});
    kit.Ground(Lake, {"#55cfd0"_rgb, Surface::Grain}, 1);
    kit.Ground({Lake.west - 4, Lake.north, Lake.east + 4, Lake.north + 6}, Grass, 1);
    LakeTower(kit, {-1, 36});
    RedBridge(kit, {3, 36.5f, -15});
    for (int i = 0; i < 9; ++i)
        Lotus(kit, {i * 2.6f - 11, kit.Range(29.5f, 32.5f), kit.Range(0, 360)});
    for (int i = 0; i < 9; ++i) {
        // Odd trees stand 2 further back, which makes two staggered rows on the strip of grass
        // behind the lake. Trees 2 and 6 are in blossom.
        DistantTree(kit, {i * 4.6f - 18.5f, Lake.north + 1.5f + i % 2 * 2}, kit.Range(1, 1.4f),
                    i % 4 == 2 ? FlameBlossom : Leaf);
    }
}

}  // namespace

void BuildPark() {
    Object& root = NewPlace("Cong vien", ParkLot.Origin());
    Gym gym(root, ParkLot.id, Sky, PaintedSteel);
    gym.Zone({Plot.west, 2, Plot.east, Plot.north}, {0, 10.4f, North}, {-8, 6, 8, 17.5f});
    gym.Machines(Mat, Stations);
    Grounds(gym.kit);
    Entrance(gym);
    Dancing(gym.kit);
    Gardens(gym.kit);
    LakeView(root);
}

}  // namespace Town
