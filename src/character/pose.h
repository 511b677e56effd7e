#pragma once

/// What a figure is doing. Rooms send these numbers, so their order is fixed.
enum class Pose {
    Idle,
    Walk,
    Run,
    Bike,
    Press,
    Squat,
    Pull,
    Flex,
    Dance,
    Spin,
    Yoga,
    Phone,
    Wave,
    Coach,
    FlexHeart,
    FlexSelfie,
    FlexStar,
    FlexCrown,
    Ride,
    Swim,
};
