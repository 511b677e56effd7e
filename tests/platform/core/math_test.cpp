/*
 * Pins down the conventions and edge cases of rotations, rounding and matrices.
 */
#include <climits>

#include "platform/core/geometry.h"
#include "support/near.h"

TEST(Math, RotationsAreLeftHandedAndEulerGoesZThenXThenY) {
    EXPECT_THAT(Quat::Yaw(90) * Vec3::Forward, IsNear(Vec3::Right));
    EXPECT_THAT(Quat::Euler(90, 0, 0) * Vec3::Forward, IsNear(Vec3::Down));
    // Z takes right to up, X takes up to forward and Y takes forward to right.
    EXPECT_THAT(Quat::Euler(90, 90, 90) * Vec3::Right, IsNear(Vec3::Right));
    EXPECT_NEAR(Quat::Look({-1, 0, 0}).YawDegrees(), 270, 0.01f);
}

// Opposite vectors have a zero cross product, so the axis of the turn has to be chosen some other
// way.
TEST(Math, OppositeDirectionsStillTurnIntoEachOther) {
    EXPECT_THAT(Quat::FromTo(Vec3::Up, Vec3::Down) * Vec3::Up, IsNear(Vec3::Down));
    EXPECT_THAT(Quat::Look(Vec3::Down) * Vec3::Forward, IsNear(Vec3::Down));
    EXPECT_NEAR(Slerp(Vec3::Up, Vec3::Down, 0.5f).y, 0, 0.001f);
}

// Converting NaN or a value out of range to int is undefined in C++, so these need results of
// their own.
TEST(Math, RoundsHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {7.5, 8},        {-22.5, -22},
                                            {NAN, 0}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

// The negative scale mirrors, and uneven scaling of a rotated matrix shears.
TEST(Math, AMirroredAndShearedMatrixInverts) {
    const Matrix matrix = Matrix::Compose({1, 2, 3}, Quat::Yaw(30), {2, -1, 0.5f}) *
                          Matrix::Compose({0, 1, 0}, Quat::Euler(40, 0, 25));
    EXPECT_LT(matrix.Determinant(), 0);
    EXPECT_THAT(matrix.Inverse().Point(matrix.Point({4, 5, 6})), IsNear(Vec3{4, 5, 6}));
}
