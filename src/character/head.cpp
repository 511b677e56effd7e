/*
 * Builds the primitive figure's head and what it wears, as small shapes under one scaled pivot on
 * the model. Head makes that pivot first, then hangs the skull, face, hair, eyes, glasses, mouth
 * and headwear on it, so their positions and sizes are in head units. The look decides which
 * shapes are made, and some headwear also flattens the hair or leaves it out. Tables are mirrored
 * from the +x side, while the bent tubes of brows and closed eyes take the side as a factor in
 * their placement.
 */
#include "catalog/config.h"
#include "character/figure.h"
#include "platform/scene/renderers.h"

namespace Figure {
namespace {

constexpr Color NearBlack = "#1b1b1b"_rgb;
constexpr Color Ruby = "#e63946"_rgb;

enum class Curve { Arch, Smile };

/// A brow, a closed eye or a mouth: a bent tube with round ends, its middle near the position.
void Arc(Object* head, Placement place, Color color, Curve curve = Curve::Arch) {
    constexpr float Gloss = 0.55f;

    // A negative height turns the arch upside down. This has to come before the shift below, which
    // uses the sign: the mouth at -0.13 with height 0.03 has its corners at -0.115 and its lowest
    // point at -0.145, before its tilt.
    if (curve == Curve::Smile) place.scale.y = -place.scale.y;
    // The curve rises from 0 to 1 in its own y, so moving it by half its height centres it on the
    // position.
    place.position.y -= place.scale.y / 2;
    Object* arc = CreateMeshObject("Arc", head, ArcMesh(), Chibi::Mat(color, Gloss), place);
    // The half ring ends at x -1 and 1 in its own space, so a ball at each closes the open tube.
    Chibi::Pairs(arc, {{Sphere, Vec3::Right, Uniform(0.6f), {color, Gloss}}});
    // Runs after the round ends are added, because they are parts and would otherwise cast
    // shadows.
    for (auto* part : arc->AllInChildren<MeshRenderer>(Inactive::Include)) {
        part->castShadows = false;
    }
}

/// The parent of the hair, fitted so that no hat sinks into the hair and no skull shows through it.
Object* Scalp(Object* head, const Look& look) {
    // Hats are tested first, so a buzz cut under a cap is pressed too, not raised. The full hair
    // tops out at 0.14 + 0.35 = 0.49; pressed, that becomes 0.49 * 0.8 - 0.04 = 0.352, below the
    // cap's 0.43.
    if (look.head == Look::Cap || look.head == Look::Beanie) {
        Object* pressed = Chibi::Pivot(head, {0, -0.04f, 0});
        pressed->SetLocalScale({0.98f, 0.8f, 0.9f});
        return pressed;
    }
    return look.hairStyle == Look::Buzz ? Chibi::Pivot(head, {0, 0.06f, 0.02f}) : head;
}

// clang-format off

void Hair(Object* head, const Look& look) {
    const Color hair = look.hair;
    // This cut and the next are complete in themselves and return before the full hair and fringe.
    if (look.hairStyle == Look::Buzz) {
        return Chibi::Parts(head, {
            {Sphere, {0, 0.12f, -0.05f}, {0.92f, 0.58f, 0.88f}, {hair, 0.3f}},
        });
    }
    if (look.hairStyle == Look::Mohican) {
        return Chibi::Parts(head, {
            {Sphere, {0, 0.08f, -0.05f}, {0.9f, 0.55f, 0.88f},  Lerp(look.skin, hair, 0.3f)},
            {Cube,   {0, 0.42f, -0.04f}, {0.14f, 0.24f, 0.78f}, hair},
        });
    }

    Chibi::Parts(head, {
        {Sphere, {0, 0.14f, -0.08f},  {0.94f, 0.7f, 0.9f}, {hair, 0.45f}},
        {Sphere, {0.08f, 0.3f, 0.3f}, {0.62f, 0.2f, 0.3f}, {hair, 0.45f}, {0, 0, -10}}, // fringe
    });
    // Adds to the hair above; a style without a case keeps just that.
    switch (look.hairStyle) {
        case Look::Ponytail:
            return Chibi::Parts(head, {
                {Sphere,   {0, 0.1f, -0.52f}, {0.24f, 0.44f, 0.24f}, hair},
                {Cylinder, {0, 0.3f, -0.46f}, {0.16f, 0.03f, 0.16f}, Ruby}, // hair tie
            });
        case Look::Bun:
            return Chibi::Parts(head, {{Sphere, {0, 0.5f, -0.14f}, {0.34f, 0.3f, 0.34f}, hair}});
        case Look::LongHair:
            return Chibi::Parts(head, {{Sphere, {0, -0.14f, -0.22f}, {0.92f, 0.95f, 0.6f}, hair}});
    }
}

void Eye(Object* head, const Look& look, float side) {
    if (look.eyeStyle == Look::SmilingEyes) {
        // Arc does no mirroring, so the side is multiplied into both the turn and the position.
        const Vec3 slant{-6, side * 18, 0};
        const Placement closed{{side * 0.15f, 0.01f, 0.42f}, {0.05f, 0.042f, 0.05f}, slant};
        return Arc(head, closed, Dk(look.eye, 0.2f));
    }

    const Chibi::Finish highlight{Color::White, 0.9f};
    if (look.eyeStyle == Look::CoolEyes) {
        Chibi::Parts(head, {
            {Sphere, {0.15f, 0.02f, 0.4f}, {0.13f, 0.06f, 0.05f}, {look.eye, 0.9f}, {0, 0, -14}},
            {Sphere, {0.125f, 0.032f, 0.422f}, Uniform(0.022f),   highlight},
        }, side);
    } else {
        Chibi::Parts(head, {
            {Sphere, {0.15f, 0.02f, 0.4f},    {0.1f, 0.125f, 0.05f}, {look.eye, 0.95f}},
            {Sphere, {0.128f, 0.05f, 0.422f}, Uniform(0.036f),       highlight},
            {Sphere, {0.17f, -0.01f, 0.422f}, Uniform(0.016f),       highlight},
        }, side);
    }
    // Smiling eyes have returned by now, so lashes go only on open ones.
    if (look.female) {
        Chibi::Parts(head, {
            {Cube, {0.2f, 0.075f, 0.42f}, {0.06f, 0.016f, 0.02f}, NearBlack, {0, 0, 22}}, // lash
        }, side);
    }
}

void Eyes(Object* head, const Look& look) {
    for (const float side : Chibi::Sides) Eye(head, look, side);
}

void SideOfFace(Object* head, const Look& look, float side) {
    Chibi::Parts(head, {
        {Sphere, {0.43f, -0.02f, 0},    {0.1f, 0.15f, 0.09f},   look.skin},              // ear
        {Sphere, {0.25f, -0.1f, 0.35f}, {0.12f, 0.065f, 0.05f}, {"#f9b3b3"_rgb, 0.15f}}, // blush
    }, side);
    // The mask leaves the ears and blush in place but takes the brows away.
    if (look.head == Look::PumpkinMask) return;

    // The yaw and the roll change sign with the side, which makes one brow the mirror image of the
    // other.
    const Vec3 slant{-14, side * 18, side * -6};
    const Placement brow{{side * 0.15f, 0.15f, 0.415f}, {0.055f, 0.022f, 0.05f}, slant};
    Arc(head, brow, Dk(look.hair, 0.15f));
}

void Cap(Object* head, Color color) {
    const Chibi::Finish brim{Dk(color, 0.12f), 0.2f};
    Chibi::Parts(head, {
        {Sphere, {0, 0.17f, 0},     {0.96f, 0.52f, 0.96f},  {color, 0.2f}},
        {Cube,   {0, 0.15f, 0.44f}, {0.52f, 0.045f, 0.34f}, brim, {-8, 0, 0}},
        {Sphere, {0, 0.43f, 0},     Uniform(0.07f),         Dk(color, 0.3f)}, // button
        {Cube,   {0, 0.27f, 0.42f}, {0.16f, 0.09f, 0.02f},  Contrast(color)}, // logo
    });
}

void Headband(Object* head, Color color) {
    Chibi::Parts(head, {
        {Cylinder, {0, 0.12f, 0},      {0.93f, 0.05f, 0.93f}, {color, 0.1f}},
        {Cube,     {0, 0.12f, 0.465f}, {0.1f, 0.05f, 0.01f},  Contrast(color)},
    });
}

void Crown(Object* head, Color color) {
    constexpr int Points = 5;
    const Chibi::Finish metal{color, 0.85f, 0.9f};
    Chibi::Part(head, {Cylinder, {0, 0.42f, 0}, {0.5f, 0.06f, 0.5f}, metal});
    for (int point = 0; point < Points; ++point) {
        // Five points lie 72 degrees apart, starting at +x. Each cube takes the same yaw that
        // placed it, so its 45 degree roll stands it on edge in the same way all round the ring.
        const float yaw = -360.0f / Points * point;
        const Vec3 position = Quat::Yaw(yaw) * Vec3{0.22f, 0.55f, 0};
        Chibi::Part(head, {Cube, position, {0.07f, 0.16f, 0.07f}, metal, {0, yaw, 45}});
    }
    Chibi::Part(head, {Sphere, {0, 0.46f, 0.25f}, Uniform(0.08f), {Ruby, 0.9f}});
}

void PumpkinMask(Object* head, Color color) {
    Chibi::Parts(head, {
        {Sphere,   {0, 0.02f, 0},          {1.02f, 0.92f, 1.02f}, color},
        {Cylinder, {0, 0.5f, 0},           Uniform(0.08f),        "#3f9a5a"_rgb}, // stem
        {Cube,     {-0.17f, 0.08f, 0.47f}, {0.13f, 0.1f, 0.04f},  NearBlack, {0, 0, 45}},
        {Cube,     {0.17f, 0.08f, 0.47f},  {0.13f, 0.1f, 0.04f},  NearBlack, {0, 0, 45}},
        {Cube,     {0, -0.16f, 0.47f},     {0.3f, 0.06f, 0.04f},  NearBlack},
    });
}

void ConicalHat(Object* head, Color color) {
    // The cone stands on its base, so this position is the height of the brim, and the tip is at
    // 0.22 + 0.5 = 0.72.
    const Placement hat{{0, 0.22f, 0}, {1.55f, 0.5f, 1.55f}};
    CreateMeshObject("Non la", head, Cone(), Chibi::Mat(color, 0.25f), hat);
    Chibi::Part(head, {Cylinder, {0, 0.24f, 0}, {0.8f, 0.02f, 0.8f}, Dk(color, 0.25f)});
}

void Beanie(Object* head, Color color) {
    constexpr float Wool = 0.05f;
    Chibi::Parts(head, {
        {Sphere,   {0, 0.2f, -0.02f},  {0.98f, 0.66f, 0.96f}, {color, Wool}},
        {Cylinder, {0, 0.1f, 0},       {0.99f, 0.07f, 0.99f}, {Dk(color, 0.2f), Wool}},  // cuff
        {Sphere,   {0, 0.56f, -0.04f}, Uniform(0.17f),        {Lt(color, 0.55f), Wool}}, // pompom
    });
}

void Headphones(Object* head, Color color) {
    const Chibi::Finish plastic{color, 0.6f};
    Chibi::Part(head, {Cube, {0, 0.46f, 0}, {0.72f, 0.06f, 0.12f}, plastic});
    // The 90 degree roll lays the cups and pads on their side, so their second scale is the
    // thickness across the ear.
    Chibi::Pairs(head, {
        {Cube,     {0.4f, 0.27f, 0}, {0.06f, 0.36f, 0.1f},  plastic},
        {Cylinder, {0.46f, 0, 0},    {0.26f, 0.06f, 0.26f}, plastic,       {0, 0, 90}}, // cup
        {Cylinder, {0.43f, 0, 0},    {0.22f, 0.03f, 0.22f}, "#22252d"_rgb, {0, 0, 90}}, // pad
    });
}

}  // namespace

void Glasses(Object* head, const Look& look) {
    const Color color = look.glassesColor;
    const Vec3 lens{0.15f, 0.03f, 0.45f};
    const PartDef heartLens{Sphere,  lens, {0.18f, 0.16f, 0.04f},  color};
    // Turned 90 degrees about x, the cylinder shows its round face to the front, and its y scale
    // of 0.015 becomes the depth of the lens.
    const PartDef flatLens{Cylinder, lens, {0.18f, 0.015f, 0.16f}, color, {90, 0, 0}};
    Chibi::Pairs(head, {
        look.glassesStyle == Look::HeartGlasses ? heartLens : flatLens,
        {Cube, {0.3f, 0.05f, 0.26f}, {0.02f, 0.025f, 0.38f}, color}, // temple
    });
    Chibi::Part(head, {Cube, {0, 0.06f, 0.46f}, {0.12f, 0.025f, 0.025f}, color});
    if (look.glassesStyle == Look::SportGlasses) {
        Chibi::Part(head, {Cube, {0, 0.13f, 0.46f}, {0.5f, 0.03f, 0.03f}, color});
    }
}

// clang-format on

void HeadItems(Object* head, const Look& look) {
    switch (look.head) {
        case Look::Cap: Cap(head, look.headColor); break;
        case Look::Headband: Headband(head, look.headColor); break;
        case Look::Crown: Crown(head, look.headColor); break;
        case Look::PumpkinMask: PumpkinMask(head, look.headColor); break;
        case Look::ConicalHat: ConicalHat(head, look.headColor); break;
        case Look::Beanie: Beanie(head, look.headColor); break;
    }
    // Outside the switch, so headphones go with any head item or none.
    if (look.headphones) Headphones(head, look.headphoneColor);
}

void Head(Chibi& figure, const Look& look) {
    const Chibi::Finish nose{Dk(look.skin, 0.05f), Chibi::SkinGloss};
    const Color lips = look.female ? "#d9536f"_rgb : "#8a3b2e"_rgb;

    // Stored in the figure as well, because posing turns this pivot to tilt the head, and
    // everything hung on it follows.
    Object* head = figure.head = Chibi::Pivot(figure.model, {0, 1.58f, 0});
    head->SetLocalScale(Config::HeadScale);
    Chibi::Part(head, {Sphere, {}, {0.9f, 0.86f, 0.88f}, {look.skin, Chibi::SkinGloss}});
    for (const float side : Chibi::Sides) SideOfFace(head, look, side);
    // The mask is 1.02 across and encloses the 0.9 skull, so hair is left out altogether.
    if (look.head != Look::PumpkinMask) Hair(Scalp(head, look), look);
    Eyes(head, look);
    Chibi::Part(head, {Sphere, {0, -0.05f, 0.435f}, {0.06f, 0.045f, 0.04f}, nose});
    if (look.glasses) Glasses(head, look);
    Arc(head, {{0, -0.13f, 0.415f}, {0.045f, 0.03f, 0.05f}, {-14, 0, 0}}, lips, Curve::Smile);
    HeadItems(head, look);
}

}  // namespace Figure
