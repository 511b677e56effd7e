/*
 * Assembles a figure from simple shapes, with clothes, tattoos and lettering as extra parts laid
 * over the body. `BuildPrimitive` creates the root and then calls the steps in turn, each reading
 * the look and hanging its parts on the figure. Handles to the trunk, limbs and sleeves are stored
 * in the figure, so that later steps and `ApplyMuscle` can find them. Limbs hang from pivots at
 * their joints, while most shirt details hang from a holder under the torso that `OnBody` returns.
 */
#include "catalog/config.h"
#include "character/figure.h"

namespace Figure {
namespace {

constexpr float JacketGloss = 0.62f;
constexpr float HoodieGloss = 0.08f;
constexpr float ShirtGloss = 0.18f;

Chibi::Finish Cloth(const Look& look) {
    // A jacket wins over a hood, so a look with both gets the jacket's gloss.
    return {look.shirt, look.jacket ? JacketGloss : (look.hood ? HoodieGloss : ShirtGloss)};
}

void Trunk(Chibi& figure, const Look& look) {
    const auto torso = look.shirtless ? Chibi::Finish{look.skin, Chibi::SkinGloss} : Cloth(look);
    figure.body =
        CreateMeshObject("Torso", figure.model, Torso(), torso.material, {{0, 0.8f, 0}, BodyScale});
    // The body is squashed by `BodyScale` and this holder cancels that, so details hung on it are
    // given in plain units. They still widen along with the torso when muscle changes the body's
    // scale. It must stay the first child made here, ahead of the stripe, since `OnBody` finds it
    // by position.
    Object::Create("OnBody", figure.body)->SetLocalScale(Vec3::One / BodyScale);
    if (look.stripes && !look.shirtless) {
        // Hangs on the body itself and so uses the torso mesh's own units, in which the torso is 1
        // wide; 1.02 lets the band stand just proud of it.
        Chibi::Part(figure.body, {Cylinder, {}, {1.02f, 0.25f, 1.02f}, Contrast(look.shirt)});
    }
    figure.hips =
        Chibi::Part(figure.model, {Sphere, {0, 0.5f, 0}, HipScale, {look.pants, TrouserGloss}});
    Chibi::Part(figure.model, {Cylinder, {0, 1.15f, 0}, {0.22f, 0.07f, 0.22f}, look.skin});
}

// clang-format off

void SportsBra(Chibi& figure) {
    Chibi::Parts(OnBody(figure), {
        {Cylinder, {0, 0.15f, 0},  {0.745f, 0.1f, 0.685f}, {BraColor, 0.3f}},   // band
        {Cylinder, {0, 0.055f, 0}, {0.75f, 0.018f, 0.69f}, Dk(BraColor, 0.3f)}, // trim
    });
    Chibi::Pairs(OnBody(figure), {
        {Cube, {0.15f, 0.27f, 0}, {0.07f, 0.09f, 0.62f}, {BraColor, 0.3f}},     // strap
    });
}

void TShirt(Chibi& figure, const Look& look) {
    Chibi::Parts(OnBody(figure), {
        {Cylinder, {0, 0.3f, 0}, {0.4f, 0.03f, 0.38f}, Dk(look.shirt, 0.28f)},   // collar
    });
    // `Print` puts its lettering where the chest patch would be, so a shirt gets one or the other.
    if (!look.print.empty()) return;

    // The layers are stepped forwards: the patch ends at 0.335 + 0.0075 = 0.3425 and its mark at
    // 0.343 + 0.005 = 0.348, so the mark stays visible.
    Chibi::Parts(OnBody(figure), {
        {Cube, {0, 0.07f, 0.335f}, {0.2f, 0.13f, 0.015f}, Contrast(look.shirt)}, // patch
        {Cube, {0, 0.07f, 0.343f}, {0.09f, 0.05f, 0.01f}, look.shirt},           // its mark
    });
}

void TankTop(Chibi& figure, const Look& look) {
    // A skin-coloured square turned by 45 degrees, whose lower corner makes the point of the V,
    // about 0.1 below its centre.
    Chibi::Parts(OnBody(figure), {
        {Cube, {0, 0.24f, 0.33f}, {0.14f, 0.14f, 0.015f}, look.skin, {0, 0, 45}},   // V-neck
    });
    Chibi::Pairs(OnBody(figure), {
        {Cylinder, {0.31f, 0.14f, 0}, {0.05f, 0.12f, 0.32f}, Dk(look.shirt, 0.28f)}, // arm hole
    });
}

void Hoodie(Chibi& figure, const Look& look) {
    Chibi::Parts(OnBody(figure), {
        {Cube, {0, -0.15f, 0.337f}, {0.36f, 0.14f, 0.02f}, Dk(look.shirt, 0.14f)}, // pocket
    });
    Chibi::Pairs(OnBody(figure), {
        {Cylinder, {0.06f, 0.17f, 0.34f}, {0.018f, 0.07f, 0.018f}, Color::White},  // drawstring
    });
}

void Jacket(Chibi& figure, const Look& look) {
    // The finish is colour, gloss and metal, so the zipper is the one metallic part of the jacket.
    const Chibi::Finish zipper{Lt(look.shirt, 0.7f), 0.9f, 0.8f};
    const Chibi::Finish lapel{Dk(look.shirt, 0.3f), JacketGloss};
    Chibi::Parts(OnBody(figure), {
        {Cube, {0, 0.2f, 0.332f},   {0.15f, 0.15f, 0.015f}, Color::White, {0, 0, 45}}, // undershirt
        {Cube, {0, -0.06f, 0.336f}, {0.03f, 0.46f, 0.02f},  zipper},
    });
    Chibi::Pairs(OnBody(figure), {
        {Cube, {0.13f, 0.25f, 0.33f},   {0.15f, 0.12f, 0.03f},  lapel, {0, 0, 32}},
        {Cube, {0.17f, -0.15f, 0.337f}, {0.12f, 0.025f, 0.02f}, Dk(look.shirt, 0.35f)}, // flap
    });
}

void ShirtDetails(Chibi& figure, const Look& look) {
    Chibi::Parts(OnBody(figure), {
        {Cylinder, {0, -0.29f, 0}, {0.745f, 0.03f, 0.685f}, Dk(look.shirt, 0.18f)}, // hem
    });
    // Long sleeves get neither the T-shirt's nor the tank top's details. Hood and jacket are
    // tested separately and add to whichever applies.
    if (look.sleeves && !look.longSleeves) TShirt(figure, look);
    if (!look.sleeves && !look.longSleeves) TankTop(figure, look);
    // Under a jacket the pocket and drawstrings are left out, though `CollarAndHood` still adds
    // the hood itself.
    if (look.hood && !look.jacket) Hoodie(figure, look);
    if (look.jacket) Jacket(figure, look);
}

// These parts hang on the model and not on the body, so they keep their width when muscle
// stretches the torso.
void CollarAndHood(Chibi& figure, const Look& look) {
    if (look.jacket) {
        const Chibi::Finish collar{Dk(look.shirt, 0.25f), JacketGloss};
        Chibi::Part(figure.model, {Cylinder, {0, 1.13f, 0}, {0.52f, 0.05f, 0.5f}, collar});
    }
    if (look.hood) {
        Chibi::Parts(figure.model, {
            {Sphere,   {0, 1.3f, -0.3f},   {0.62f, 0.42f, 0.36f}, Cloth(look)},
            {Cylinder, {0, 1.16f, -0.05f}, {0.5f, 0.05f, 0.46f},  Dk(look.shirt, 0.15f)}, // rim
        });
    }
}

void Shoe(Object* hip, Color color, float side) {
    // Sole and laces are chosen against the brightness of the shoe, so they stand out on light and
    // dark shoes alike.
    const bool light = Chibi::Lum(color) > 0.5f;
    const Color sole = light ? "#5a5f6a"_rgb : "#f2f2f2"_rgb;
    const Color laces = light ? "#c9ccd4"_rgb : Color::White;
    Chibi::Parts(hip, {
        {Sphere, {0, -0.44f, 0.06f},     {0.21f, 0.06f, 0.33f},  {sole, 0.2f}},
        {Sphere, {0, -0.395f, 0.06f},    {0.22f, 0.13f, 0.34f},  {color, 0.45f}},
        {Cube,   {0.108f, -0.4f, 0.04f}, {0.012f, 0.05f, 0.17f}, Contrast(color), {-12, 0, 0}},
        {Cube,   {0, -0.345f, 0.13f},    {0.08f, 0.015f, 0.1f},  laces},
    }, side);
}

void Leg(Chibi& figure, const Look& look, int i) {
    const float side = Chibi::Sides[i];
    const Chibi::Finish cloth{look.pants, TrouserGloss};
    // With shorts the leg itself is drawn in skin colour, and a shorter, separate piece of cloth
    // goes over it.
    const Chibi::Finish leg{look.shorts ? look.skin : look.pants, TrouserGloss};
    const Color hem = Dk(look.pants, 0.3f);
    const Color stripe = Contrast(look.pants);

    // The hip joint. The leg, its cloth and the shoe hang from this pivot, so turning it swings
    // them all together.
    Object* hip = figure.legs[i] = Chibi::Pivot(figure.model, {side * 0.15f, 0.46f, 0});
    figure.legMesh[i] = Chibi::Part(hip, {Capsule, {0, -0.2f, 0}, LegScale, leg});
    if (look.shorts) {
        // Stored so that `ApplyMuscle` can widen the shorts by the same factor as the leg;
        // otherwise a thick leg would push through.
        figure.legOver[i] = Chibi::Part(hip, {Capsule, {0, -0.09f, 0}, ShortsScale, cloth});
        Chibi::Parts(hip, {
            {Cylinder, {0, -0.165f, 0},     {0.285f, 0.02f, 0.285f}, hem},
            {Cube,     {0.135f, -0.09f, 0}, {0.012f, 0.13f, 0.07f},  stripe},
        }, side);
    } else {
        // Passing `side` mirrors the stripe, which puts it on the outer face of either leg.
        Chibi::Parts(hip, {
            {Cube,     {0.118f, -0.19f, 0}, {0.012f, 0.36f, 0.06f}, stripe},
            {Cylinder, {0, -0.36f, 0},      {0.25f, 0.025f, 0.25f}, hem},
        }, side);
    }
    Shoe(hip, look.shoes, side);
}

void Sleeve(Chibi& figure, const Look& look, int i) {
    const auto sew = [&](const PartDef& sleeve, const PartDef& cuff) {
        // `ApplyMuscle` stretches the sleeve from this scale, so it has to match the sleeve made
        // here. Both arms write the same value. The cuff isn't stored and keeps its size.
        figure.sleeveBase = sleeve.scale;
        figure.sleeveMesh[i] = Chibi::Part(figure.arms[i], sleeve);
        Chibi::Part(figure.arms[i], cuff);
    };
    if (look.longSleeves) {
        sew({Capsule,  {0, -0.2f, 0},  LongSleeveScale,          Cloth(look)},
            {Cylinder, {0, -0.37f, 0}, {0.225f, 0.03f, 0.225f},  Dk(look.shirt, 0.3f)});
    } else {
        sew({Capsule,  {0, -0.08f, 0}, SleeveScale,              Cloth(look)},
            {Cylinder, {0, -0.17f, 0}, {0.235f, 0.018f, 0.235f}, Dk(look.shirt, 0.22f)});
    }
}

void Arm(Chibi& figure, const Look& look, int i) {
    const Vec3 joint{Chibi::Sides[i] * 0.43f, 1.04f, 0};
    // The shoulder joint, from which the arm, sleeve and hand swing as one.
    Object* shoulder = figure.arms[i] = Chibi::Pivot(figure.model, joint);
    const Chibi::Finish skin{look.skin, 0.3f};
    figure.armMesh[i] = Chibi::Part(shoulder, {Capsule, {0, -0.2f, 0}, ArmScale, skin});
    if (look.Sleeved()) Sleeve(figure, look, i);
    if (look.gloves) {
        // The glove takes the place of the hand instead of covering it, and is a little larger:
        // 0.18 across against 0.15.
        Chibi::Parts(shoulder, {
            {Sphere,   {0, -0.43f, 0}, {0.18f, 0.16f, 0.18f}, {look.gloveColor, 0.4f}},
            {Cylinder, {0, -0.36f, 0}, {0.19f, 0.03f, 0.19f}, Dk(look.gloveColor, 0.35f)},
        });
    } else {
        Chibi::Part(shoulder, {Sphere, {0, -0.42f, 0}, {0.15f, 0.14f, 0.15f}, look.skin});
    }
}

// Parts hang on the arm's mesh and not on its pivot, so positions and sizes are fractions of the
// arm and the ink stretches with it as muscle grows. Widths of 1.07 and 1.08 lift the rings just
// off the skin. A kind without a case here adds nothing.
void ArmTattoo(Object* arm, int kind, float side) {
    constexpr Color Ink = Config::TattooInk;
    switch (kind) {
        case Look::ArmBand:
            return Chibi::Parts(arm, {
                {Cylinder, {0, -0.25f, 0}, {1.08f, 0.1f, 1.08f},  Ink},
                {Cylinder, {0, -0.48f, 0}, {1.08f, 0.05f, 1.08f}, Ink},
            });
        case Look::Star:
            // Two squares, one turned by 45 degrees, overlap into an eight-pointed star; `side`
            // keeps it on the outside of either arm.
            return Chibi::Parts(arm, {
                {Cube, {0.49f, -0.35f, 0}, {0.08f, 0.45f, 0.45f}, Ink, {45, 0, 0}},
                {Cube, {0.49f, -0.35f, 0}, {0.08f, 0.45f, 0.45f}, Ink},
            }, side);
        case Look::FullArm:
            return Chibi::Parts(arm, {
                {Cylinder, {0, 0.5f, 0},       {1.07f, 0.06f, 1.07f}, Ink},
                {Cylinder, {0, 0.15f, 0},      {1.07f, 0.06f, 1.07f}, Ink},
                {Cylinder, {0, -0.2f, 0},      {1.07f, 0.06f, 1.07f}, Ink},
                {Cylinder, {0, -0.55f, 0},     {1.07f, 0.06f, 1.07f}, Ink},
                {Cube,     {0, -0.05f, 0.5f},  {0.2f, 1.2f, 0.08f},   Ink},
                {Cube,     {0, -0.05f, -0.5f}, {0.2f, 1.2f, 0.08f},   Ink},
            });
    }
}

void Tattoos(Chibi& figure, const Look& look) {
    // Needs `armMesh` from `Arm`, so the arms have to be built before this runs.
    for (const int i : {0, 1}) ArmTattoo(figure.armMesh[i], look.tattoo, Chibi::Sides[i]);
    // Any shirt would cover the chest, so this one is made for bare chests only.
    if (look.tattoo != Look::ChestDragon || !look.shirtless) return;

    constexpr Vec3 Bar{0.18f, 0.04f, 0.03f};
    // Each bar sits 0.08 further along x and 0.05 lower than the one before, and the tilt changes
    // sign each time, which makes a falling zigzag.
    Chibi::Parts(OnBody(figure), {
        {Cube, {-0.12f, 0.1f, 0.335f},  Bar, Config::TattooInk, {0, 0, 25}},
        {Cube, {-0.04f, 0.05f, 0.335f}, Bar, Config::TattooInk, {0, 0, -25}},
        {Cube, {0.04f, 0, 0.335f},      Bar, Config::TattooInk, {0, 0, 25}},
        {Cube, {0.12f, -0.05f, 0.335f}, Bar, Config::TattooInk, {0, 0, -25}},
    });
}

// clang-format on

/// The lettering stands clear of the pectorals in front and of the lats behind.
void Print(Chibi& figure, const Look& look) {
    constexpr float ShirtFront = 0.335f;

    // The form is used directly as an index here, so it must lie within the table.
    const float bust = look.female ? 0.056f : 0.08f * PectoralFactor[figure.form];
    const bool flat = figure.form == 0 && !look.female;
    // The text sits on whichever stands out further, the shirt or the chest. For a woman of form 0
    // the chest reaches 0.265 + 0.056 = 0.321, so the shirt's 0.335 counts; at form 4 it is 0.361
    // and the text moves out with it.
    const float front = flat ? 0.345f : std::max(ShirtFront, 0.265f + 0.01f * figure.form + bust);
    const float back = -0.345f - (!look.female && figure.form >= 3 ? 0.03f : 0);
    // The front text is turned by half a turn and the back one isn't, so that each faces away from
    // the body.
    Text3D(OnBody(figure), look.print, {0, 0.1f, front}, 180, 0.3f);
    Text3D(OnBody(figure), look.print, {0, 0.08f, back}, 0, 0.34f);
}

}  // namespace

Object* OnBody(const Chibi& figure) {
    // Valid only after `Trunk` has run, which creates the holder as the body's first child.
    return figure.body->Children().front();
}

// The order matters: `Trunk` makes the body that the shirt, tattoos and lettering hang on, and
// `Arm` makes the meshes that `Tattoos` draws on. A shirtless look skips the shirt details,
// lettering, collar and hood, even if the look asks for them.
Chibi& BuildPrimitive(Object* parent, const Look& look) {
    Chibi& figure = CreateRoot(parent, look);
    const bool dressed = !look.shirtless;

    Trunk(figure, look);
    if (dressed) ShirtDetails(figure, look);
    if (!dressed && look.female) SportsBra(figure);
    for (const int i : {0, 1}) Leg(figure, look, i);
    for (const int i : {0, 1}) Arm(figure, look, i);

    if (look.female) {
        FemaleShape(figure, look);
    } else {
        // Muscles are separate shapes on top of the torso, so they take the colour of whatever
        // covers it.
        Muscles(figure, look, dressed ? look.shirt : look.skin);
    }
    Tattoos(figure, look);
    if (dressed && !look.print.empty()) Print(figure, look);
    if (dressed) CollarAndHood(figure, look);
    Head(figure, look);
    return figure;
}

}  // namespace Figure
