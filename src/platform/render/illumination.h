#pragma once

#include <array>
#include <string>

#include "platform/render/view.h"

class PostProcessVolume;

/// The light in which one view sees the scene.
///
/// A view takes the lights of the layers that it draws. One that has no sun among them looks into a
/// photographer's studio: soft neutral light from over its own shoulder, and no fog.
struct Illumination {
    static constexpr int MaxLamps = 4;

    /// The shaders' `Lighting` block. Light is linear, the fog's colour sRGB.
    struct Block {
        Gl::Vec4 toSun;
        Gl::Vec4 sunLight;
        Gl::Vec4 skyLight;
        Gl::Vec4 groundLight;
        Gl::Vec4 fogColor;
        /// The slope and the offset of haze over depth.
        Gl::Vec4 fogRamp;
        /// The weights of a colour and of its grey, what is added, and the weight of glow.
        Gl::Vec4 grade{{1, 0, 0}, 0};
        /// From the world into the shadow map.
        std::array<Gl::Vec4, 3> shadowRows;
        /// Metres along the normal, the filter's radius, and the ramp on which shadows fade out.
        /// As it starts, they have faded everywhere.
        Gl::Vec4 shadowShape{{}, 1};
        /// With the inverse square of the range.
        std::array<Gl::Vec4, MaxLamps> lampPlaces;
        std::array<Gl::Vec4, MaxLamps> lampColors;
    };

    /// Declares `Lighting`, `Saturate` and `Haze`.
    static std::string Glsl();
    /// The depth beyond which a view of these layers sees nothing but fog.
    static float Visibility(std::uint32_t layers);

    /// Ungraded without a volume.
    Illumination(const View& view, const PostProcessVolume* volume);

    Block block;
    bool studio = false;
    bool shadows = false;
    bool lamps = false;
};
