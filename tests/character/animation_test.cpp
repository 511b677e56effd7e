/*
 * Checks what Animate does to a figure: the bar height it returns, the phase it moves on and where
 * the limbs end up. Figure builds a rigged or a primitive one, and a step of Settle brings it to
 * its pose at once, so directions can be compared with exact angles. Direction reads them from the
 * bones in the figure's own space.
 */
#include "character/chibi.h"
#include "character/rig_data.h"
#include "support/near.h"

namespace {

/// Long enough for a figure to arrive at its pose.
constexpr float Settle = 1;

Chibi& Figure(bool rigged) {
    // The flag is static and Build goes by it, so it is set before each figure.
    Chibi::UseRig = rigged;
    Object* agent = Object::Create("Agent");
    // With a quarter turn, a limb posed in world space instead of the figure's would point the
    // wrong way.
    agent->SetLocalRotation(Quat::Yaw(90));
    return *Chibi::Build(agent, {});
}

/// From one bone to another, as the figure sees it.
Vec3 Direction(Chibi& figure, const char* from, const char* to) {
    const Bones bones(*figure.object);
    const Vec3 along = bones[to].Position() - bones[from].Position();
    // A difference of two positions is transformed as a vector, so where the figure stands does
    // not matter, and normalizing takes out the length of the bone.
    return figure.object->WorldToLocal().Vector(along).Normalized();
}

TEST(Animation, TheDriveSetsThePaceAndTheBar) {
    // A new figure starts at phase 0 and is animated for one second, so its phase is also its rate
    // per second. At -1 a pose keeps its own pace. Spin takes 16 times the drive, held at 1: 0.5
    // gives 8 and 3 gives 16. A driven Press has no phase and is highest at 0.5; undriven, its bar
    // fits 0.55 * (1 + sin 3.2) / 2 = 0.259.
    const struct {
        Pose pose;
        float drive, phase, bar;
    } cases[] = {
        {Pose::Walk, 0, 11, 0},         {Pose::Run, -1, 13, 0},    {Pose::Run, 0, 0, 0},
        {Pose::Bike, 0.1f, 12, 0},      {Pose::Spin, 0.5f, 8, 0},  {Pose::Spin, 3, 16, 0},
        {Pose::Press, 0.5f, 0, 0.55f},  {Pose::Press, 1.5f, 0, 0}, {Pose::Press, -1, 3.2f, 0.259f},
        {Pose::Squat, 0.5f, 0, -0.32f}, {Pose::Pull, -1, 3.2f, 0}, {Pose{20}, -1, 0, 0},
    };
    for (const bool rigged : {true, false}) {
        for (const auto& [pose, drive, phase, bar] : cases) {
            SCOPED_TRACE(testing::Message() << "pose " << int(pose) << ", drive " << drive);
            Chibi& figure = Figure(rigged);
            EXPECT_NEAR(figure.Animate(pose, 1, drive), bar, 0.001f);
            EXPECT_FLOAT_EQ(figure.phase, phase);
        }
    }
}

TEST(Animation, APrimitiveArmEasesTowardsItsPose) {
    Chibi& figure = Figure(false);
    const auto arm = [&] { return figure.arms[1]->LocalRotation() * Vec3::Down; };
    figure.Animate(Pose::Coach, 0);
    EXPECT_THAT(arm(), IsNear(Vec3::Down));
    // This step covers half of the way, 0.6 of 1.2 radians, while the step of zero before it moved
    // nothing.
    figure.Animate(Pose::Coach, 1.0f / 28);
    EXPECT_THAT(arm(), IsNear(Vec3{0, -std::cos(0.6f), std::sin(0.6f)}));
    figure.Animate(Pose::Coach, Settle);
    EXPECT_THAT(arm(), IsNear(Vec3{0, -std::cos(1.2f), std::sin(1.2f)}));
}

TEST(Animation, RiggedLimbsPointWhereThePoseSays) {
    Chibi& figure = Figure(true);
    // Where a limb that hangs down points after turns about x and z, given in radians.
    const auto hanging = [](float x, float z) {
        return Quat::Euler(x * Rad2Deg, 0, z * Rad2Deg) * Vec3::Down;
    };

    figure.Animate(Pose::Phone, Settle);
    const Vec3 upper = hanging(-1.4f, 0.14f);
    // This axis is square to both the upper arm and up, so the forearm bends upwards in the
    // upright plane through the upper arm.
    const Quat elbow = Quat::AngleAxis(1.45f * Rad2Deg, Cross(upper, Vec3::Up));
    EXPECT_THAT(Direction(figure, "upperarm_l", "lowerarm_l"), IsNear(hanging(0, -0.22f)));
    EXPECT_THAT(Direction(figure, "upperarm_r", "lowerarm_r"), IsNear(upper));
    EXPECT_THAT(Direction(figure, "lowerarm_r", "hand_r"), IsNear(elbow * upper));

    // Walk adds 11 in the coming second, so the phase arrives at Pi / 2, where the sine is 1.
    figure.phase = Pi / 2 - 11;
    figure.Animate(Pose::Walk, Settle);
    EXPECT_THAT(Direction(figure, "calf_l", "foot_l"), IsNear(hanging(-0.105f, -0.03f)));
    EXPECT_THAT(Direction(figure, "calf_r", "foot_r"), IsNear(hanging(0.945f, 0.03f)));
}

TEST(Animation, ARiggedFigurePressesLyingOnItsBack) {
    Chibi& figure = Figure(true);
    figure.Animate(Pose::Press, Settle, 0.5f);
    EXPECT_THAT(figure.model->LocalPosition(), IsNear(Vec3{0, 0.2f, -1.075f}));
    EXPECT_THAT(figure.model->Forward(), IsNear(Vec3::Up));
    // The direction has length 1, so 0.9 allows about 26 degrees from upright. At drive 0.5 the
    // arms are stretched up, and the shins below must stand as steeply.
    EXPECT_GT(Direction(figure, "upperarm_r", "hand_r").y, 0.9f);
    EXPECT_LT(Direction(figure, "calf_r", "foot_r").y, -0.9f);
}

TEST(Animation, ARiggedFigureSquatsWithItsShoesOnTheFloor) {
    Chibi& figure = Figure(true);
    // One figure goes through three depths. The hips sink, so the legs have to bend by a matching
    // amount to keep the shoes within 0.04 of the floor.
    for (const float drive : {0.05f, 0.2f, 0.5f}) {
        figure.Animate(Pose::Squat, Settle, drive);
        EXPECT_NEAR(Bones(*figure.object)["Giay"].Position().y, 0, 0.04f) << drive;
    }
}

TEST(Animation, AFlexStyleChoosesItsPose) {
    EXPECT_EQ(Chibi::FlexPose(1), Pose::FlexHeart);
    EXPECT_EQ(Chibi::FlexPose(4), Pose::FlexCrown);
    // 0 and 5 lie just outside the styles checked above, and a style that is not known falls back
    // on the plain flex.
    for (const int unknown : {-1, 0, 5}) EXPECT_EQ(Chibi::FlexPose(unknown), Pose::Flex);
}

}  // namespace
