/*
 * Lays out a class's room and fills in its Studio, which is returned by reference. AddStudio opens
 * a frame at the spot, makes the Studio, dresses the stage and then goes through the instructor's
 * place and the others. For each it opens a further frame in which Equip draws the gear and
 * returns a spot, and a Point made in that same frame marks it.
 */
#include "town/studios.h"

#include "town/props/gear.h"
#include "town/props/plants.h"

namespace Town {
namespace {

constexpr int Places = 8;
// AddStudio centres the columns with 1.5, the middle of 0 to 3, so that number has to change with
// this one.
constexpr int PlacesInRow = 4;
constexpr Spot Stage{0, 2.7f, South, 0.25f};

/// Draws one person's place, and returns where on it they are.
Spot Equip(Kit& kit, ClassKind kind, Color color) {
    if (kind == ClassKind::Spin) {
        SpinBike(kit, {White, color, Ink, Ink});
        return SpinSeat;
    }
    if (kind == ClassKind::Yoga) {
        kit.Box({}, {0.95f, 0.03f, 1.8f}, color);
        kit.Wheel({0, 0.1f, 0.85f}, 0.1f, 0.95f, color * 0.85f);
        // Raised by the thickness of the mat, so that one stands on it and not in it.
        return {0, 0, North, 0.03f};
    }
    kit.Patch({}, 0.5f, color, 4);
    kit.Patch({}, 0.36f, Lerp(color, White, 0.6f), 5);
    return {0, 0, North};
}

void DressStage(Kit& kit, ClassKind kind, Color color) {
    kit.Soft({0, 0, Stage.z}, {3.6f, Stage.y - 0.03f, 2.1f}, color);
    // Its top is at 0.1 + Stage.y - 0.1 = Stage.y, exactly the height at which the instructor's
    // frame stands.
    kit.Box({0, 0.1f, Stage.z}, {3.3f, Stage.y - 0.1f, 1.85f}, White);
    kit.Block({-1.8f, Stage.z - 0.6f, 1.8f, Stage.z + 1});
    for (const float side : Sides) {
        if (kind == ClassKind::Yoga) {
            PottedPalm(kit, {side * 2.6f, Stage.z + 0.3f});
        } else {
            Speaker(kit, {side * 2.5f, Stage.z + 0.3f, side * 15});
        }
    }
}

}  // namespace

Studio& AddStudio(Kit& kit, Spot spot, ClassKind kind, Color color) {
    const auto here = kit.At(spot);
    Studio& studio = *kit.Point("Phong tap", {}).Add<Studio>();
    studio.kind = kind;
    studio.area = kit.InWorld(StudioFloor);
    studio.door = &kit.Point("Cua", {0, StudioFloor.south - 0.9f});

    DressStage(kit, kind, color);
    {
        // The braces end this frame before the places are laid out, or they would count from the
        // stage.
        const auto stage = kit.At(Stage);
        studio.instructorSpot = &kit.Point("Cho huan luyen vien", Equip(kit, kind, color));
    }
    for (int i = 0; i < Places; ++i) {
        const int row = i / PlacesInRow;
        // Shifts the rows by a quarter metre in opposite directions, so nobody stands straight
        // behind another. Place 5 is in row 1, column 1: x = -0.95 + 0.5 - 0.25 = -0.7 and z =
        // -2.2.
        const float x = (i % PlacesInRow - 1.5f) * 1.9f + row * 0.5f - 0.25f;
        const auto place = kit.At({x, 0.2f - row * 2.4f, North});
        const Color own = Lerp(Bright(i), White, 0.2f);
        studio.spots.push_back(
            &kit.Point("Cho tap", Equip(kit, kind, kind == ClassKind::Spin ? color : own)));
    }
    return studio;
}

}  // namespace Town
