#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/material.h"
#include "platform/scene/mesh.h"
#include "platform/scene/object.h"

class MeshRenderer;

/// One handful of particles.
struct Spray {
    std::span<const Color> colors;
    int count = 1;
    float spread = 1;  ///< Metres a second, sideways.
    float size = 0.1f;
    float up = 1;       ///< Metres a second.
    float gravity = 0;  ///< Negative rises.
};

/// Bursts of little spinning cubes, and what glowing props share. It makes itself on first use.
class Fx : public Component {
public:
    /// By aura tier: the seconds between its bursts, and the colour of its ring.
    static constexpr std::array AuraEvery = {0.0f, 0.9f, 0.5f, 0.32f, 0.2f};
    static constexpr std::array AuraHex = {"#ffffff"_rgb, "#7fb6ff"_rgb, "#b98bff"_rgb,
                                           "#ffd34d"_rgb, "#ff2e63"_rgb};

    static Fx& I();

    static void Burst(Vec3 position, const Spray& spray);
    /// The burst of a worn effect; nothing for any other id.
    static void ForEffect(std::string_view fxId, Vec3 position);
    static void LevelUp(Vec3 position);
    /// For the wheel's top prize.
    static void Ultra(Vec3 position);
    static void Aura(int tier, Vec3 feet);

    /// A material that shines in that colour. The first power given for a colour stays.
    static MaterialPtr Glow(Color color, float power);
    /// A flat band of radius 1 that faces up.
    static const MeshPtr& Ring();

    void Tick() override;

private:
    /// One particle in flight.
    struct P {
        Ref<MeshRenderer> t;  ///< Its cube.
        Vec3 v;               ///< Metres a second.
        float life = 0;       ///< Seconds left.
        float max = 0;        ///< The life it was born with.
        float size = 0;       ///< At birth.
        float grav = 0;       ///< Downwards, in metres a second squared; negative rises.
    };

    /// A cube from the pool, or a new one.
    MeshRenderer& Get();

    std::vector<P> live;
    std::vector<Ref<MeshRenderer>> pool;
};
