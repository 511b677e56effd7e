/*
 * Draws the gym's machines and holds the table that says where people stand, walk to and find the
 * bar. ModelOf looks up a type's entry, whose draw function makes the fixed parts around the
 * origin. Barbell draws the moving bar separately, to be placed along the entry's track, so racks
 * and tracks share the same bar constants. Both bikes come from Cycle, but the spin bike is drawn
 * by its own function and has no entry in the table.
 */
#include "town/props/machines.h"

// Every height and reach here is that of the pose on the machine. A buddy trains beside it at the
// height of its seat, so belts and pedals keep close to the floor.

namespace Town {
namespace {

constexpr Color Display = "#5ff0e0"_rgb;
constexpr Color Rubber = "#343a48"_rgb;

// Also the height of the treadmill's seat in the table, so that the runner stands on the belt.
constexpr float BeltHeight = 0.08f;
constexpr Vec3 BenchBar{0, 0.78f, 0.6f};
constexpr Vec3 SquatBar{0, 2.31f, 0};
constexpr float PullBarHeight = 2.8f;

/// A screen that leans towards a user at +z, with a badge on its back.
void Console(Kit& kit, Vec3 foot, Vec2 size, const Livery& livery) {
    const auto leaning = kit.Turned(foot, {-40, 0, 0});
    kit.Soft({}, {size.x, size.y, 0.13f}, livery.accent);
    kit.Dot({0, size.y / 2, -0.075f}, size.y * 0.28f, White);
    // Turned round, the screen takes the same -z offsets as the badge but faces the user.
    const auto facing = kit.At({.yaw = North});
    kit.Panel({0, size.y / 2, -0.075f}, size * 0.76f, Ink);
    kit.Panel({0, size.y * 0.55f, -0.085f}, size * 0.45f, Display);
}

void Treadmill(Kit& kit, const Livery& livery) {
    kit.Box({0, 0, 0.15f}, {0.88f, BeltHeight, 2.3f}, Rubber);
    for (int i = 0; i < 5; ++i) {
        // The five stripes lie on top of the belt from z = -0.7 to 1.1, within its own span of -1
        // to 1.3.
        const auto belt = kit.At({.y = BeltHeight});
        kit.Ground(Area::At(0, i * 0.45f - 0.7f, 0.88f, 0.06f), Lerp(Rubber, White, 0.25f), 1);
    }
    kit.Soft({0, 0, -1.12f}, {1.24f, 0.32f, 0.56f}, livery.accent, 0.14f);
    for (const float side : Sides) {
        const Vec3 shoulder{side * 0.55f, 1.25f, -0.9f};
        kit.Beam({side * 0.55f, 0.25f, -1.2f}, shoulder, 0.13f, livery.frame);
        kit.Rod(shoulder, {side * 0.55f, 1.14f, 0}, 0.06f, Ink);
        kit.Soft({side * 0.52f, 0, 0.15f}, {0.18f, 0.15f, 2.4f}, livery.frame, 0.05f);
        kit.Box({side * 0.52f, 0.15f, 0.2f}, {0.07f, 0.02f, 2}, livery.accent);
    }
    Console(kit, {0, 1.18f, -0.82f}, {1.22f, 0.46f}, livery);
}

/// The saddle is given by its top.
void Cycle(Kit& kit, Vec3 saddle, Vec3 grip, const Livery& livery) {
    // The frame follows from the saddle and the grip, so the rider's pose sets the bike. A saddle
    // at 1.03 m puts the crank at 0.25 m, where its wheel of radius 0.2 clears the floor by 5 cm.
    const Vec3 crank = saddle + Vec3{0, -0.78f, -0.1f};
    const Vec3 hub{0, 0.5f, grip.z + 0.02f};
    const Vec3 stem = grip + Vec3{0, -0.08f, -0.1f};
    for (const float z : {saddle.z + 0.45f, hub.z - 0.3f})
        kit.Box({0, 0, z}, {0.85f, 0.12f, 0.15f}, Ink);
    kit.Beam({0, 0.1f, saddle.z + 0.45f}, {0, 0.1f, hub.z - 0.3f}, 0.12f, livery.frame);
    kit.Beam({0, 0.1f, saddle.z - 0.15f}, saddle + Vec3{0, -0.1f, 0.05f}, 0.13f, livery.frame);
    kit.Beam(crank, Lerp(hub, stem, 0.65f), 0.13f, livery.frame);
    kit.Wheel(hub, 0.42f, 0.12f, Ink);
    kit.Wheel(hub, 0.33f, 0.17f, livery.accent);
    kit.Wheel(crank, 0.2f, 0.18f, livery.accent);
    kit.Soft(saddle + Vec3{0, -0.13f, 0.08f}, {0.42f, 0.13f, 0.3f}, livery.pad);
    kit.Box(saddle + Vec3{0, -0.12f, -0.12f}, {0.15f, 0.1f, 0.3f}, livery.pad);
    for (const float side : Sides) {
        const Vec3 out = Vec3::Right * side;
        kit.Pipe({Vec3{0, 0.1f, hub.z - 0.3f} + out * 0.13f, hub + out * 0.13f, stem}, 0.05f,
                 livery.frame);
        kit.Pipe({stem, grip + out * 0.34f, grip + Vec3{side * 0.36f, 0.17f, -0.2f}}, 0.05f, Ink);
        // The side enters y and z as well as x, so the pedals are half a turn apart: one up and
        // back, the other down and forward.
        kit.Box(crank + Vec3{side * 0.2f, side * 0.1f - 0.05f, side * 0.1f}, {0.2f, 0.05f, 0.16f},
                Ink);
    }
    Console(kit, stem, {0.36f, 0.28f}, livery);
}

void UprightBike(Kit& kit, const Livery& livery) {
    Cycle(kit, {0, 1.03f, 0.3f}, {0, 1.24f, -0.34f}, livery);
}

void BenchPress(Kit& kit, const Livery& livery) {
    kit.Soft({0, 0.23f, 0.12f}, {0.6f, 0.16f, 1.5f}, livery.pad, 0.07f);
    kit.Box({0, 0.14f, 0.2f}, {0.16f, 0.1f, 1.4f}, livery.frame);
    kit.Box({0, 0, -0.4f}, {0.4f, 0.2f, 0.14f}, livery.frame);
    kit.Box({0, 0.08f, BenchBar.z + 0.25f}, {1.1f, 0.14f, 0.12f}, livery.frame);
    for (const float side : Sides) {
        const float x = side * 0.5f;
        kit.Box({x, 0, BenchBar.z + 0.2f}, {0.18f, 0.1f, 0.85f}, Ink);
        kit.Box({x, 0, BenchBar.z + 0.25f}, {0.13f, 1.35f, 0.13f}, livery.frame);
        kit.Box({x, 1.35f, BenchBar.z + 0.25f}, {0.17f, 0.1f, 0.17f}, livery.accent);
        // The top of the hook is at 0.78 - 0.11 + 0.07 = 0.74 m, right under a resting bar of
        // radius 0.04. A change to BenchBar moves the hooks and the track together.
        kit.Box({x, BenchBar.y - 0.11f, BenchBar.z + 0.08f}, {0.1f, 0.07f, 0.36f}, livery.accent);
    }

    // A step for a buddy to lie on.
    kit.Soft({1.05f, 0.25f, 0}, {0.5f, 0.12f, 1.4f}, livery.pad, 0.05f);
    for (const float end : Sides)
        kit.Box({1.05f, 0, end * 0.45f}, {0.44f, 0.25f, 0.34f}, livery.frame);
}

void SquatRack(Kit& kit, const Livery& livery) {
    constexpr float Top = 2.95f;
    kit.Box({0, 0, 0}, {1.2f, 0.03f, 1.7f}, Wood);
    for (const float side : Sides) {
        const float x = side * 0.62f;
        kit.Box({x, 0, 0.2f}, {0.18f, 0.12f, 1.5f}, Ink);
        kit.Pipe({{x, Top - 0.1f, 0.3f}, {x, Top - 0.35f, 0.85f}, {x, 0, 0.85f}}, 0.06f,
                 livery.frame);
        kit.Box({x, 0, 0.3f}, {0.15f, Top, 0.15f}, livery.frame);
        // As on the bench, the top is 4 cm below the bar's centre, where the bar touches it.
        kit.Box({x, SquatBar.y - 0.11f, 0.1f}, {0.1f, 0.07f, 0.4f}, livery.accent);
        kit.Box({x, 1.2f, -0.02f}, {0.11f, 0.11f, 0.7f}, livery.accent);
        kit.Wheel({side * 0.74f, 0.5f, 0.85f}, 0.33f, 0.1f, livery.plates);
        kit.Wheel({side * 0.74f, 1.2f, 0.85f}, 0.24f, 0.1f, livery.accent);
        for (int hole = 0; hole < 5; ++hole) {
            kit.Panel({x, 1.45f + hole * 0.16f, 0.215f}, {0.05f, 0.05f}, Ink);
        }
    }
    kit.Soft({0, Top - 0.2f, 0.3f}, {1.5f, 0.26f, 0.2f}, livery.accent);
}

/// Wide enough for two side by side. Hands climb the hanging grips to the bar in each rep.
void PullUpBar(Kit& kit, const Livery& livery) {
    for (const float side : Sides) {
        const float x = side * 1.2f;
        kit.Box({x, 0, 0.15f}, {0.3f, 0.1f, 1.3f}, Ink);
        kit.Drum({x, 0, 0}, 0.1f, PullBarHeight + 0.1f, livery.frame);
        kit.Drum({x, 0.1f, 0}, 0.15f, 0.9f, livery.pad);
        kit.Ball({x, PullBarHeight + 0.16f, 0}, 0.16f, livery.accent);
        kit.Pipe({{x, 0.05f, 0.7f}, {x, 1.7f, 0}}, 0.06f, livery.frame);
        for (const float hand : Sides) {
            // The grips hang 0.22 and 0.82 m from the middle on either side, a pair around x =
            // 0.52, which is also the seat's x in the table.
            const Vec3 top{side * 0.52f + hand * 0.3f, PullBarHeight, -0.05f};
            kit.Rod(top + Vec3::Down * 0.6f, top, 0.04f, livery.pad);
        }
    }
    kit.Wheel({0, PullBarHeight, -0.04f}, 0.06f, 2.4f, livery.accent);
}

/// In the order of `MType`. People step onto the first two from behind.
constexpr MachineModel Models[] = {
    {.name = "Máy chạy",
     .draw = Treadmill,
     .seat = {0, 0.1f, North, BeltHeight},
     .front = {0, 2.3f},
     .footprint = Area::Around(1.2f, 2.7f),
     .height = 1.7f},
    {.name = "Xe đạp",
     .draw = UprightBike,
     .seat = {0, 0.45f, North, 0.06f},
     .front = {0, 1.8f},
     .footprint = Area::Around(0.8f, 1.6f),
     .height = 1.7f},
    {.name = "Ghế tạ",
     .draw = BenchPress,
     .bar = BarTrack{BenchBar, -36},
     .seat = {0, -0.3f, South, 0.3f},
     .front = {0, -1.9f, North},
     .footprint = {-0.8f, -0.9f, 1.3f, 1.1f},
     .height = 1.5f},
    {.name = "Gánh tạ",
     .draw = SquatRack,
     .bar = BarTrack{SquatBar},
     .seat = {0, 0, North, 0.03f},
     .front = {0, -1.6f, North},
     .footprint = {-0.9f, -0.6f, 0.9f, 1},
     .height = 2.9f},
    {.name = "Xà đơn",
     .draw = PullUpBar,
     .seat = {0.52f, 0, North},
     .front = {0, -1.5f, North},
     .footprint = {-1.3f, -0.5f, 1.3f, 0.8f},
     .height = 2.8f},
};

}  // namespace

const MachineModel& ModelOf(MType type) {
    // The enum's value is the index, so a new type needs its entry at the same position in the
    // table. The reference stays valid for the whole run.
    return Models[static_cast<int>(type)];
}

void Barbell(Kit& kit, MType type, const Livery& livery) {
    // Overhead, the plates have to pass between the lifter's hand and a buddy's head.
    const float size = type == MType::Squat ? 0.7f : 1;
    // The bar is 1.9 m long, or 1.75 m for squats, and so ends some 2 to 6 cm outside the outer
    // plates.
    kit.Wheel({}, 0.04f, 1.4f + 0.5f * size, Steel);
    for (const float side : Sides) {
        // The smaller squat plates begin at about 0.71 m from the middle, just outside the rack's
        // posts, which end at 0.695 m.
        kit.Wheel({side * 0.75f, 0, 0}, 0.34f * size, 0.11f * size, livery.plates);
        // The step of 0.1 is half of each plate's width, 0.055 + 0.045, so the two plates touch at
        // either size.
        kit.Wheel({side * (0.75f + 0.1f * size), 0, 0}, 0.25f * size, 0.09f * size, livery.accent);
    }
}

void SpinBike(Kit& kit, const Livery& livery) {
    // Compared with the upright bike, the saddle is 8 cm higher and the grip 12 cm farther ahead,
    // which stretches the rider forward.
    Cycle(kit, {0, 1.11f, 0.3f}, {0, 1.24f, -0.46f}, livery);
}

}  // namespace Town
