#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/mesh.h"
#include "platform/scene/texture.h"

/// The joints of a body that stands with its arms along x, by which its clothes are cut.
struct Landmarks {
    float ArmLength() const { return wristX - shX; }
    /// The height of a shirt's lettering.
    float PrintY() const { return chestY + 0.05f; }

    float hipY = 0;
    float neckY = 0;
    float ankleY = 0;
    float chestY = 0;
    /// The distances of the shoulder and the wrist from the middle.
    float shX = 0;
    float wristX = 0;
    /// The axis of the arms.
    float armY = 0;
    float armZ = 0;
};

/// A piece of the body that no garment and no tattoo divides: any look paints all of it alike.
struct Patch {
    enum class Zone : std::uint8_t {
        Unused,  ///< Of the texture: on no triangle.
        Head,
        UpperArm,
        ShortCuff,
        Forearm,
        LongCuff,
        Wrist,
        Hand,
        Torso,
        Waistband,
        Thigh,  ///< As far down as shorts reach.
        Shin,
        Foot,
    };

    /// Of the body point, in the space of the landmarks.
    static Patch At(Vec3 point, const Landmarks& marks);

    /// Whether that kind of tattoo covers it; false for a number that is no kind.
    bool Tattoo(int kind) const;

    bool operator==(const Patch&) const = default;

    Zone zone = Zone::Unused;
    /// A bit for each kind of tattoo that covers it.
    std::uint8_t tattoos = 0;

    // On the torso
    bool bra = false;
    bool collarOpening = false;
    bool tankTopOpening = false;
    bool stripe = false;
    bool zipper = false;
    bool hem = false;
};

/// A skin texture with the patch of the body under each texel, so that painting a look takes one
/// decision a patch instead of one a texel.
struct SkinMap {
    /// The points are the mesh's vertices in the space of the landmarks. Nothing when the texture
    /// is not square or shows too little of the upper arms to tell its skin colour.
    static std::optional<SkinMap> Chart(Texture base, const Mesh& mesh,
                                        const std::vector<Vec3>& points, const Landmarks& marks);

    Texture basePx;
    /// The base texture's own skin colour.
    Color refSkin = Color::White;
    std::vector<Patch> patches;
    /// For each texel, its place in `patches`.
    std::vector<std::uint8_t> patchOf;
};
