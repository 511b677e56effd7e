/*
 * Builds the tower as seen from the street and the way up to the roof. Tower draws the podium and
 * the shaft from a frame at the back of the lobby, and Forecourt furnishes the open floor before
 * it. BuildSkyTower then sets the elevator in the podium's face and gives the street its point in
 * the lobby.
 */
#include "town/gym.h"
#include "town/places/places.h"
#include "town/plan.h"
#include "town/props/counters.h"
#include "town/props/gear.h"
#include "town/props/plants.h"

// The foot of the tower that the rooftop gym is on: an open lobby, and the elevator up.

namespace Town {
namespace {

constexpr Area Lobby = TowerLot.Plot();
constexpr Color Midnight = "#2c3170"_rgb;
constexpr float PodiumHeight = 7.4f;
constexpr float TowerHeight = 46;

void Tower(Kit& kit) {
    const auto front = kit.At({0, Lobby.north});
    Wall(kit, {Lobby.west, 0, Lobby.east, 16}, PodiumHeight, Midnight, Gold);
    const Area shaft{Lobby.west + 1, 0.6f, Lobby.east - 1, 15};
    kit.Box(shaft, PodiumHeight, TowerHeight, White);
    kit.Barrier(shaft, TowerHeight);
    // Eight panes to a floor, their middles from x -7.7 to 7.7. A pane is 2 by 2.6 on a grid of
    // 2.2 by 3, so white shows between them, and z 0.56 keeps them just before the shaft's face at
    // 0.6.
    for (int i = 0; i < 8 * 14; ++i) {
        const int floor = i / 8;
        const Vec3 pane{(i % 8 - 3.5f) * 2.2f, PodiumHeight + 1.7f + floor * 3, 0.56f};
        kit.Panel(pane, {2, 2.6f}, Lerp(Blue, Pane, kit.Range(0.3f, 1)));
    }
    kit.Text({0, 6.2f, -0.05f}, {8, 1.7f}, "SKY TOWER", Gold);
    kit.Text({0, 4.95f, -0.05f}, {7, 0.6f}, "Gym sân thượng · Tầng 40", White);
    for (const float side : Sides) {
        for (int i = 0; i < 3; ++i) {
            const float x = side * (3.7f + i * 2.4f);
            kit.Panel({x, 2.2f, -0.03f}, {1.9f, 3.8f}, Glowing(Lamplight * 0.85f));
            for (const float y : {1.3f, 3.2f}) kit.Panel({x, y, -0.05f}, {1.9f, 0.07f}, Gold);
            kit.Panel({x, 2.2f, -0.05f}, {0.07f, 3.8f}, Gold);
            // Moves back toward the doors by half a window step: for windows at 3.7 and 6.1 the
            // pillar stands at 4.9, in the gap between them.
            kit.Box({x - side * 1.2f, 0, -0.15f}, {0.35f, 4.4f, 0.3f}, White);
        }
        Emblem(kit, {side * 5.6f, 6.1f, -0.05f}, 0.8f, Gold, Midnight);
    }
    kit.Box({0, 4.3f, -0.2f}, {Lobby.Width(), 0.22f, 0.4f}, Gold);
}

void Forecourt(Kit& kit) {
    kit.Ground(Lobby, {"#eef0fa"_rgb, Surface::Tiles});
    // The extra 0.1 makes it overlap the street's floor, which reaches 0.1 past the building line,
    // instead of merely touching it.
    kit.Floor(Lobby.Grown(0.1f));
    kit.Ground({-1.45f, -1.5f, 1.45f, Lobby.north}, Gold, 2);
    kit.Ground({-1.3f, -1.35f, 1.3f, Lobby.north}, {"#d1344a"_rgb, Surface::Grain}, 3);
    for (const float side : Sides) {
        for (int post = 0; post < 3; ++post) {
            const Vec3 top{side * 1.9f, 1.1f, 0.6f + post * 1.8f};
            kit.Lathe(top.Flat(), {{0.22f, 0}, {0.05f, 0.1f}, {0.05f, 1.1f}}, Gold, 6);
            kit.Ball(top, 0.12f, Gold);
            if (post > 0)
                kit.Pipe({top, top + Vec3{0, -0.35f, -0.9f}, top + Vec3{0, 0, -1.8f}}, 0.04f, Red);
        }
        // One obstacle for the whole rope, from the first post at z 0.6 to the last at 4.2.
        kit.Block(Area::At(side * 1.9f, 2.4f, 0.1f, 3.6f));
        PottedPalm(kit, {side * 2.9f, 8}, Gold);
        Planter(kit, Area::At(side * 6.5f, 0.6f, 5, 0.9f), Midnight, White);
        Palm(kit, {side * 8.8f, 6, side < 0 ? South : North});
    }
    Counter(kit, {-5.4f, 6.2f}, "SKY TOWER", {White, Gold, Midnight});
    Sofa(kit, {5.4f, 6.6f}, Midnight);
    FlowerBed(kit, {5.2f, 3.6f}, 1.1f);
}

}  // namespace

void BuildSkyTower(Street& street) {
    Kit kit(NewPlace("Sky Tower", TowerLot.Origin()), {.sun = StreetSun});
    Tower(kit);
    Forecourt(kit);

    const Spot doors{0, Lobby.north};
    ElevatorDoors(kit, doors, "LÊN TẦNG 40");
    // The same id that BuildRooftop gives its gym, which is how the ride finds the roof.
    Tappable(kit, doors, Interactable::Kind::Elevator, {3, 3.4f, 0.6f}, 1.5f).target = TowerLot.id;
    street.lobby = &kit.Point("Sanh", {0, 4, North});
}

}  // namespace Town
