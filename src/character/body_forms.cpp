/*
 * Adds the muscle shapes of the primitive figure's body form, as extra spheres, cubes and
 * cylinders over the torso, arms and legs. Muscles and FemaleShape are the two entries. Both climb
 * a ladder of form thresholds and return at the first that is not reached, so from form 1 up each
 * step adds to those before it. Torso shapes hang from OnBody and limb shapes from the limb
 * meshes, so those must exist before the calls.
 */
#include "character/figure.h"

namespace Figure {
namespace {

// The forms at which muscle groups appear.
constexpr int Toned = 1;
constexpr int Athletic = 2;
constexpr int Muscular = 3;
constexpr int Massive = Look::TopForm;

// Both tables are indexed by form; the leading zeros keep the index equal to the form, since these
// shapes start at Athletic.
constexpr std::array DeltoidFactor = {0.0f, 0.0f, 1.0f, 1.12f, 1.28f};
constexpr std::array ShoulderCapFactor = {0.0f, 0.0f, 1.0f, 1.04f, 1.1f};

Color ShoulderColor(const Look& look) {
    return look.Sleeved() ? look.shirt : look.skin;
}

Color ThighColor(const Look& look) {
    return look.shorts ? look.skin : look.pants;
}

/// The grooves between bare muscles.
Color LineColor(const Look& look) {
    return Dk(look.skin, 0.14f);
}

Color ChestColor(const Look& look) {
    return look.shirtless ? Dk(look.skin, 0.04f) : Dk(look.shirt, 0.05f);
}

// clang-format off

void Ribs(Chibi& figure, const Look& look) {
    constexpr Vec3 Rib{0.14f, 0.012f, 0.05f};
    Chibi::Pairs(OnBody(figure), {
        {Cube, {0.16f, 0.1f, 0.29f},   Rib, LineColor(look), {0, 0, -12}},
        {Cube, {0.16f, 0.035f, 0.29f}, Rib, LineColor(look), {0, 0, -12}},
        {Cube, {0.16f, -0.03f, 0.29f}, Rib, LineColor(look), {0, 0, -12}},
    });
}

void Pectorals(Chibi& figure, const Look& look) {
    // Larger forms push the chest forward as well as widen it: form 3 adds 0.03 to the depth and
    // scales the width of 0.27 by 1.15 to about 0.31.
    const float out = 0.01f * figure.form;
    const Vec3 size = Vec3{0.27f, 0.17f, 0.16f} * PectoralFactor[figure.form];
    const bool underlined = look.shirtless && figure.form >= Muscular;
    for (const float side : Chibi::Sides) {
        Chibi::Parts(OnBody(figure), {
            {Sphere, {0.14f, 0.13f, 0.25f + out}, size, ChestColor(look)},
        }, side);
        if (!underlined) continue;
        Chibi::Parts(OnBody(figure), {
            {Cube, {0.14f, 0.05f, 0.3f + out}, {0.2f, 0.012f, 0.04f}, LineColor(look)}, // underline
        }, side);
    }
}

void ArmMuscles(Object* arm, const Look& look, int form) {
    // Going shirtless overrides long sleeves, so the biceps turn to skin and the veins may show.
    const bool covered = look.longSleeves && !look.shirtless;
    // Sizes here are multiples of the arm mesh's own scale, so the bulges stretch with it. At form
    // 3 the deltoid is 1.35 * 1.12, about 1.51 times as wide as the arm.
    const Vec3 deltoid = Vec3{1.35f, 0.95f, 1.35f} * DeltoidFactor[form];
    Chibi::Part(arm, {Sphere, {0, 0.85f, 0}, deltoid, ShoulderColor(look)});
    if (form >= Muscular) {
        const Color biceps = covered ? look.shirt : look.skin;
        Chibi::Part(arm, {Sphere, {0, 0.25f, 0.3f}, {0.82f, 0.62f, 0.7f}, biceps});
    }
    if (form >= Massive && !covered) {
        const Color vein = Dk(look.skin, 0.1f);
        Chibi::Parts(arm, {
            {Cube, {0.12f, -0.25f, 0.48f},  {0.05f, 0.5f, 0.04f}, vein, {0, 0, 8}},
            {Cube, {-0.12f, -0.25f, 0.48f}, {0.05f, 0.5f, 0.04f}, vein, {0, 0, -6}},
        });
    }
}

void Abdominals(Chibi& figure, const Look& look) {
    // One mirrored row for each form number: form 3 gives rows at heights 0, -0.068 and -0.136,
    // six bulges in all.
    const int rows = figure.form;
    const Vec3 size{figure.form == Athletic ? 0.1f : 0.115f, 0.06f, 0.06f};
    for (int row = 0; row < rows; ++row) {
        const Vec3 position{0.066f, -0.068f * row, 0.3f};
        Chibi::Pairs(OnBody(figure), {{Sphere, position, size, ChestColor(look)}});
    }
    // A shirt shows the bulges but not the grooves, which are drawn in a skin tone.
    if (!look.shirtless) return;

    Chibi::Parts(OnBody(figure), {
        {Cube, {0, -0.08f, 0.325f}, {0.012f, 0.26f, 0.03f}, LineColor(look)}, // linea alba
    });
    if (figure.form >= Muscular) {
        Chibi::Pairs(OnBody(figure), {
            {Cube, {0.14f, -0.22f, 0.29f}, {0.012f, 0.14f, 0.03f}, LineColor(look), {0, 0, 28}},
        });
    }
}

void BackAndThighs(Chibi& figure, const Look& look, Color torsoColor) {
    const bool massive = figure.form >= Massive;
    const Vec3 lats = Vec3{0.14f, 0.36f, 0.3f} * (massive ? 1.2f : 1);
    const Vec3 trapezius = Vec3{0.28f, 0.14f, 0.26f} * (massive ? 1.25f : 1);
    for (const float side : Chibi::Sides) {
        Chibi::Parts(OnBody(figure), {{Sphere, {0.32f, 0.05f, -0.03f}, lats, torsoColor}}, side);
        // These hang from the model rather than the torso, so stretching the torso leaves them
        // alone.
        Chibi::Parts(figure.model, {
            {Sphere, {0.17f, 1.13f, -0.03f}, trapezius, ShoulderColor(look)},
        }, side);
    }
    for (Object* leg : figure.legMesh) {
        Chibi::Part(leg, {Sphere, {0, 0.35f, 0.28f}, {0.86f, 0.62f, 0.6f}, ThighColor(look)});
    }
}

void FemaleAbdominals(Chibi& figure, const Look& look) {
    Chibi::Pairs(OnBody(figure), {
        {Cube, {0.05f, -0.11f, 0.325f}, {0.01f, 0.2f, 0.03f}, Dk(look.skin, 0.12f)},
    });
    // Below the top form there are only two vertical lines; the top form adds four bulges.
    if (figure.form < Massive) return;

    Chibi::Pairs(OnBody(figure), {
        {Sphere, {0.05f, -0.04f, 0.305f}, {0.075f, 0.05f, 0.05f}, ChestColor(look)},
        {Sphere, {0.05f, -0.11f, 0.305f}, {0.075f, 0.05f, 0.05f}, ChestColor(look)},
    });
}

// clang-format on

}  // namespace

void Muscles(Chibi& figure, const Look& look, Color torsoColor) {
    if (figure.form < Toned) {
        if (look.shirtless) Ribs(figure, look);
        return;
    }

    Pectorals(figure, look);
    if (figure.form < Athletic) return;

    for (Object* arm : figure.armMesh) ArmMuscles(arm, look, figure.form);
    // A hood or jacket leaves no stomach shapes to build, unless shirtless overrides the clothes.
    if (look.shirtless || (!look.hood && !look.jacket)) Abdominals(figure, look);
    if (figure.form < Muscular) return;

    BackAndThighs(figure, look, torsoColor);
    if (figure.form < Massive) return;

    Chibi::Parts(OnBody(figure), {{Sphere, {0, 0.2f, 0}, {0.88f, 0.22f, 0.74f}, torsoColor}});
    Chibi::Part(figure.model, {Cylinder, {0, 1.19f, 0}, {0.36f, 0.1f, 0.36f}, look.skin});
}

void FemaleShape(Chibi& figure, const Look& look) {
    // Forms 0 and 1 get no shapes from here.
    if (figure.form < Athletic) return;

    if (look.shirtless) FemaleAbdominals(figure, look);
    const Vec3 shoulderCap = Vec3{1.18f, 0.85f, 1.18f} * ShoulderCapFactor[figure.form];
    for (Object* arm : figure.armMesh) {
        Chibi::Part(arm, {Sphere, {0, 0.85f, 0}, shoulderCap, ShoulderColor(look)});
    }
    if (figure.form < Muscular) return;

    // Reached only at Muscular or above, so the 1.08 belongs to the top form.
    const Vec3 glutes = Vec3{0.66f, 0.32f, 0.36f} * (figure.form == Muscular ? 1 : 1.08f);
    Chibi::Part(figure.model, {Sphere, {0, 0.5f, -0.2f}, glutes, {look.pants, TrouserGloss}});
    for (Object* leg : figure.legMesh) {
        Chibi::Part(leg, {Sphere, {0, 0.3f, 0.1f}, {0.9f, 0.55f, 0.8f}, ThighColor(look)});
    }
}

}  // namespace Figure
