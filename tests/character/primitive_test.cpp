/*
 * Checks the figures that are put together from simple shapes: how colours are shaded, how many
 * parts a look needs, and how sizes follow form and muscle. Primitive builds such a figure without
 * a parent, so its positions are also world positions. PartCount counts mesh renderers, which
 * shows added, replaced or dropped parts without naming them.
 */
#include "character/chibi.h"
#include "character/rig_data.h"
#include "platform/core/lists.h"
#include "platform/scene/renderers.h"
#include "support/near.h"

namespace {

Chibi& Primitive(const Look& look) {
    // Static and shared with the tests of rigged figures, so it is set again for each build.
    Chibi::UseRig = false;
    return *Chibi::Build(nullptr, look);
}

int PartCount(const Look& look) {
    return Count(Primitive(look).object->AllInChildren<MeshRenderer>());
}

TEST(Colours, AreShadedAndSharedAsMaterials) {
    // An amount above 1 stops at black and does not go negative.
    EXPECT_EQ(Chibi::Dk({0.3f, 0.6f, 0.9f, 0}, 2), Color::Black);
    // The turning point lies between 0.54 and 0.56: darker greys get a light contrast, lighter
    // ones a dark one.
    EXPECT_GT(Chibi::Contrast({0.54f, 0.54f, 0.54f}).r, 0.8f);
    EXPECT_LT(Chibi::Contrast({0.56f, 0.56f, 0.56f}).r, 0.3f);

    const auto shirtOf = [](const Look& look) {
        return Primitive(look).body->Get<MeshRenderer>()->material;
    };
    // Two separate figures are built, and their shirts must have one and the same material.
    // Trousers make no difference to it, but a jacket does.
    EXPECT_EQ(shirtOf({}), shirtOf({.pants = Color::White}));
    EXPECT_NE(shirtOf({}), shirtOf({.jacket = true}));
}

TEST(PrimitiveFigure, HasThePartsOfItsLook) {
    // The number of parts for the default look; each case gives its difference from this.
    constexpr int Plain = 48;
    // The numbers add up across cases. Form 2 brings 8 parts, 4 of them abdominals, so under a
    // hood that brings 6 the sum is 6 + 4 = 10. A form above the top one is held to it, and
    // unknown styles leave the count as it was.
    const struct {
        const char* what;
        Look look;
        int more;
    } cases[] = {
        {"tank top", {}, 0},
        {"T-shirt with a patch", {.sleeves = true}, 4},
        {"T-shirt with a print instead", {.sleeves = true, .print = "PT"}, 2},
        {"hoodie", {.longSleeves = true, .hood = true}, 6},
        {"hooded jacket", {.longSleeves = true, .hood = true, .jacket = true}, 10},
        {"ribs, and no sleeves or stripes",
         {.sleeves = true, .stripes = true, .shirtless = true},
         2},
        {"sports bra and lashes", {.shirtless = true, .female = true}, 2},
        {"shorts and gloves", {.gloves = true, .shorts = true}, 4},
        {"pectorals", {.form = 1}, 2},
        {"deltoids and two rows of abdominals", {.form = 2}, 8},
        {"no abdominals under a hood", {.longSleeves = true, .hood = true, .form = 2}, 10},
        {"biceps, back and thighs", {.form = 3}, 18},
        {"past the top form", {.form = 7}, 26},
        {"strong woman", {.form = 4, .female = true}, 7},
        {"a dragon under a shirt", {.tattoo = Look::ChestDragon}, 0},
        {"patterned arms", {.tattoo = Look::FullArm}, 12},
        {"a mask in place of hair and brows", {.head = Look::PumpkinMask}, -3},
        {"unknown styles", {.head = 9, .hairStyle = 7, .eyeStyle = -1, .tattoo = 5}, 0},
        {"sport glasses", {.glasses = true, .glassesStyle = Look::SportGlasses}, 6},
    };
    for (const auto& [what, look, more] : cases) EXPECT_EQ(PartCount(look), Plain + more) << what;
}

TEST(PrimitiveFigure, PrintsClearOfTheShirtOnEveryChest) {
    constexpr float ShirtFront = 0.33f;
    for (const bool female : {false, true}) {
        for (int form = 0; form <= Look::TopForm; ++form) {
            Chibi& figure =
                Primitive({.sleeves = true, .form = form, .female = female, .print = "PT"});
            const Object* chest = Bones(*figure.object).Find("Chu in");
            ASSERT_TRUE(chest);
            // A print at or behind this depth would be hidden inside the shirt. Chests differ by
            // gender and form, so all of them are tried.
            EXPECT_GT(chest->Position().z, ShirtFront) << (female ? "woman" : "man") << form;
        }
    }
}

TEST(PrimitiveFigure, GrowsWithMuscleAndEasesBackFromAPop) {
    Chibi& man = Primitive({.sleeves = true, .shorts = true, .form = 1});
    man.ApplyMuscle(1);
    // Sleeves and shorts must grow along with the body, or the limbs would come through them.
    EXPECT_THAT(man.body->LocalScale(), IsNear(Vec3{0.9504f, 0.341f, 0.825f}));
    EXPECT_THAT(man.sleeveMesh[0]->LocalScale(), IsNear(Vec3{0.4025f, 0.1232f, 0.4025f}));
    EXPECT_THAT(man.legOver[1]->LocalScale(), IsNear(Vec3{0.385f, 0.12f, 0.385f}));
    // Muscle sets a target for the overall scale, and the height stays at 2.4 until Animate eases
    // towards it.
    EXPECT_FLOAT_EQ(man.Height(), 2.4f);

    man.Pop(1.5f);
    man.Animate(Pose::Idle, 0.125f);
    // The target is 1.6, and the numbers fit a pop to 1.6 * 1.5 = 2.4 times the size. An eighth of
    // a second goes half of the way back, to 2, and the full second ends at 1.6.
    EXPECT_FLOAT_EQ(man.Height(), 2.4f * 2);
    man.Animate(Pose::Idle, 1);
    EXPECT_FLOAT_EQ(man.Height(), 2.4f * 1.6f);

    Chibi& woman = Primitive({.form = 4, .female = true});
    woman.ApplyMuscle(1);
    EXPECT_THAT(woman.hips->LocalScale(), IsNear(Vec3{0.8512f, 0.357f, 0.784f}));
    EXPECT_FLOAT_EQ(woman.scaleTarget, 1.25f);
}

}  // namespace
