/*
 * Tests how a look is painted onto the texture of a body. Most checks need no model: PaintAt makes
 * a body of a single texel at a chosen point and reads the colour it gets. One test charts a small
 * mesh instead, to see how far paint runs past its edge. The last two ask Chibi::BodyMat for
 * materials and check when they are shared and when they are let go.
 */
#include "character/painting.h"

#include <gtest/gtest.h>

#include "character/chibi.h"
#include "character/rig_data.h"
#include "platform/core/lists.h"

namespace {

// The points in the tests are worked out from these measures, so a change here moves what they
// hit.
constexpr Landmarks Marks{.hipY = 1,
                          .neckY = 1.5f,
                          .ankleY = 0.1f,
                          .chestY = 1.3f,
                          .shX = 0.2f,
                          .wristX = 0.7f,
                          .armY = 1.4f};
constexpr Color32 Grey{128, 128, 128};

/// On the front of the arm at +x, that fraction of the way to the wrist.
constexpr Vec3 Arm(float t) {
    // The arm runs from shX 0.2 to wristX 0.7, which is the 0.5 here. A fraction of 0.42 lies at x
    // = 0.41, and 1.1 at 0.75, past the wrist on the hand.
    return {0.2f + 0.5f * t, 1.412f, 0.043f};
}

constexpr Vec3 Front(float x, float y) {
    return {x, y, 0.1f};
}

/// The paint on one point of a body whose texture is plain grey.
std::string PaintAt(Vec3 point, const Look& look) {
    // The texture and the colour next to it are the same grey, so the paint comes out in the plain
    // colours of the look, without shading. The one texel uses patch 0, the only one.
    const SkinMap skin{Texture(1, 1, Grey), Color::From(Grey), {Patch::At(point, Marks)}, {0}};
    // Comparing digits rounds both sides to bytes, so small float differences do not count.
    return Color::From(Paint(skin, look).At(0, 0)).HexDigits();
}

TEST(Painting, CutsClothesAndTattoosByTheLandmarks) {
    const Look plain;
    const Color skin = plain.skin, shirt = plain.shirt, pants = plain.pants;
    const Color inked = Lerp(skin, "#26304a"_rgb, 0.78f);
    const Look tee{.sleeves = true}, jacket{.jacket = true}, striped{.stripes = true};
    // Many cases stand close on both sides of an edge: the short sleeve is plain at 0.33, cuff at
    // 0.37 and skin at 0.39, and trousers at a height of 0.18 become shoe at 0.16. Others keep the
    // point and change the look, such as (0.07, 1.42), which is skin in a tank top and shirt in a
    // tee. The other arm is the same point with x negated, as the band is on one arm only.
    const struct {
        const char* what;
        Vec3 point;
        Look look;
        Color paint;
    } cases[] = {
        {"face", Front(0, 1.6f), tee, skin},
        {"bare arm", Arm(0.1f), plain, skin},
        {"short sleeve", Arm(0.33f), tee, shirt},
        {"its cuff", Arm(0.37f), tee, Chibi::Dk(shirt, 0.18f)},
        {"below it", Arm(0.39f), tee, skin},
        {"long sleeve", Arm(0.37f), jacket, shirt},
        {"its cuff", Arm(0.96f), jacket, Chibi::Dk(shirt, 0.18f)},
        {"wrist", Arm(1), {.gloves = true, .jacket = true}, skin},
        {"no shirt, no sleeve", Arm(0.1f), {.sleeves = true, .shirtless = true}, skin},
        {"glove", Arm(1.1f), {.gloves = true}, Color::Black},
        {"clear glove", Arm(1.1f), {.gloves = true, .gloveColor = Color::Clear}, skin},
        {"deep neckline", Front(0.07f, 1.42f), plain, skin},
        {"high collar", Front(0.07f, 1.42f), tee, shirt},
        {"closed back", {0, 1.48f, -0.1f}, plain, shirt},
        {"arm hole", Front(0.17f, 1.4f), plain, skin},
        {"stripe", Front(0, 1.15f), striped, Chibi::Contrast(shirt)},
        {"between stripes", Front(0, 1.22f), striped, shirt},
        {"zipper", Front(0, 1.22f), jacket, Chibi::Dk(shirt, 0.45f)},
        {"hem", Front(0, 1.12f), plain, Chibi::Dk(shirt, 0.12f)},
        {"waistband", Front(0, 1.08f), {.shirtless = true}, pants},
        {"bare chest", Front(0, 1.35f), {.shirtless = true}, skin},
        {"sports bra", Front(0, 1.35f), {.shirtless = true, .female = true}, {1, 0.31f, 0.55f}},
        {"shorts", Front(0.1f, 0.7f), {.shorts = true}, pants},
        {"knee", Front(0.1f, 0.67f), {.shorts = true}, skin},
        {"trousers", Front(0.1f, 0.18f), plain, pants},
        {"shoe", Front(0.1f, 0.16f), plain, plain.shoes},
        {"arm band", Arm(0.42f), {.tattoo = Look::ArmBand}, inked},
        {"other arm", Arm(0.42f) * Vec3{-1, 1, 1}, {.tattoo = Look::ArmBand}, skin},
        {"star", Arm(0.7f), {.tattoo = Look::Star}, inked},
        {"unknown tattoo", Arm(0.7f), {.tattoo = 34}, skin},
        {"dragon", Front(0, 1.36f), {.shirtless = true, .tattoo = Look::ChestDragon}, inked},
        {"dressed dragon", Front(0, 1.36f), {.tattoo = Look::ChestDragon}, shirt},
    };
    for (const auto& [what, point, look, paint] : cases) {
        EXPECT_EQ(PaintAt(point, look), paint.HexDigits()) << what;
    }
}

TEST(Painting, ReachesTwoTexelsPastAnIslandAndNoFurther) {
    // A piece of upper arm on the texels 4 to 11 of both axes.
    const Mesh mesh{.uvs = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
                    .indices = {0, 1, 2, 2, 1, 3}};
    // One point for each uv: u runs along the arm and v does not move it. From 0.15 to 0.3 all of
    // it is under a short sleeve and short of the cuff, so one colour is expected throughout.
    const std::vector<Vec3> points = {Arm(0.15f), Arm(0.3f), Arm(0.15f), Arm(0.3f)};
    // The alpha of 90 tells untouched texels from painted ones, and has to survive in them.
    constexpr Color32 Veil{128, 128, 128, 90};
    const auto skin = SkinMap::Chart(Texture(16, 16, Veil), mesh, points, Marks);
    ASSERT_TRUE(skin);

    const Look look{.sleeves = true};
    const Texture painted = Paint(*skin, look);
    for (int i = 0; i < 16; ++i) {
        // Two texels beyond 4 and 11 are 2 and 13. This margin keeps texture filtering at the edge
        // of the island from mixing in unpainted colour.
        const Color32 expected = i >= 2 && i <= 13 ? look.shirt.Bytes() : Veil;
        EXPECT_EQ(painted.At(i, 8), expected) << "column " << i;
        EXPECT_EQ(painted.At(8, i), expected) << "row " << i;
    }
    // The same texel without sleeves is bare skin.
    EXPECT_EQ(Paint(*skin, {}).At(8, 8), look.skin.Bytes());
}

TEST(Painting, IsSharedByLooksThatDifferOnlyInWhatIsNotPainted) {
    const SkinMap& skin = Chibi::Data(false)->skin;
    const MaterialPtr plain = Chibi::BodyMat(skin, {});
    EXPECT_EQ(plain->texture->name, "Da 0F3CAA2FF7A1A2B3140F4F4F40");
    // This compares pointers: the very same material must come back, as hair, head, form and print
    // do not change the paint. Shorts do, so they get another.
    EXPECT_EQ(plain,
              Chibi::BodyMat(skin, {.hair = Color::White, .head = 1, .form = 3, .print = "PT"}));
    EXPECT_NE(plain, Chibi::BodyMat(skin, {.shorts = true}));
}

TEST(Painting, EndlessChangesOfLookKeepWhatIsWornAndLittleElse) {
    const SkinMap& skin = Chibi::Data(false)->skin;
    const MaterialPtr worn = Chibi::BodyMat(skin, {});
    // Weak pointers do not keep a material alive, so those not expired are the ones the code under
    // test still holds.
    std::vector<std::weak_ptr<const Material>> tried;
    // Each shirt is one byte of red further on, which makes 80 different paints.
    for (int i = 0; i < 80; ++i)
        tried.emplace_back(Chibi::BodyMat(skin, {.shirt = {i / 255.0f, 0, 0}}));

    EXPECT_LT(CountIn(tried, [](const auto& material) { return !material.expired(); }), 20);
    // The worn material is still held here, so the 80 others must not push it out and have it
    // painted again.
    EXPECT_EQ(Chibi::BodyMat(skin, {}), worn);
}

}  // namespace
