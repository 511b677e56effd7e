#include "platform/render/illumination.h"

#include <vector>

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/scene/lighting.h"
#include "platform/scene/object.h"

namespace {

// A white sun of intensity 1, halfway up the default sky, lights the ground with strength 1.
constexpr float SunStrength = 0.62f;
constexpr float AmbientStrength = 0.8f;
constexpr float LampStrength = 0.5f;

/// The lamps that are lit are those nearest to the point this far ahead.
constexpr float LampFocus = 13;
/// Over this many metres a lamp dims before a nearer one takes its place.
constexpr float LampHandover = 3;

constexpr Vec3 StudioKeyDirection{-0.45f, 0.62f, -0.64f};
constexpr Vec3 StudioKey{0.62f, 0.58f, 0.53f};
constexpr Vec3 StudioSky{0.5f, 0.52f, 0.56f};
constexpr Vec3 StudioGround{0.36f, 0.33f, 0.31f};

const Light* SunOf(std::uint32_t layers) {
    for (const Light* light : Light::AllRunning()) {
        const bool drawn = (layers >> light->object->layer & 1) != 0;
        if (drawn && light->kind == Light::Kind::Directional) return light;
    }
    return nullptr;
}

Vec3 Radiance(const Light& light) {
    return Gl::Rgb(light.color * light.color) * light.intensity;
}

void LightStudio(Illumination::Block& block, const View& view) {
    block.toSun = view.pose.Vector(StudioKeyDirection).Normalized();
    block.sunLight = StudioKey;
    block.skyLight = StudioSky;
    block.groundLight = StudioGround;
}

void LightOutdoors(Illumination::Block& block, const Light& sun) {
    static const Atmosphere usual;
    const Atmosphere* air = Atmosphere::Current();
    block.toSun = -sun.object->Forward();
    block.sunLight = Radiance(sun) * SunStrength;
    block.skyLight = Gl::Rgb((air ? *air : usual).skyLight) * AmbientStrength;
    block.groundLight = Gl::Rgb((air ? *air : usual).groundLight) * AmbientStrength;
    if (!air) return;

    const float slope = 1 / std::max(air->fogEnd - air->fogStart, 0.01f);
    block.fogColor = Gl::Rgb(air->fogColor);
    block.fogRamp = Vec3{slope, -air->fogStart * slope, 0};
}

/// False when the view's layers have none. Lamps out of sight count, so that walking up to one does
/// not stall on compiling other shaders.
bool LightLamps(Illumination::Block& block, const View& view) {
    constexpr int Max = Illumination::MaxLamps;
    const Vec3 focus = view.pose.Point(Vec3::Forward * LampFocus);
    std::vector<std::pair<float, const Light*>> lamps;
    for (const Light* light : Light::AllRunning()) {
        const bool shines = light->kind == Light::Kind::Point && light->range > 0;
        if (!shines || !view.Draws(light->object->layer)) continue;
        lamps.emplace_back(Distance(light->object->Position(), focus), light);
    }
    std::sort(lamps.begin(), lamps.end());

    const float firstUnlit = Count(lamps) > Max ? lamps[Max].first : INFINITY;
    for (int i = 0; i < std::min(Count(lamps), Max); ++i) {
        const auto [distance, lamp] = lamps[i];
        const float dimming = Clamp01((firstUnlit - distance) / LampHandover);
        block.lampPlaces[i] = {lamp->object->Position(), 1 / (lamp->range * lamp->range)};
        block.lampColors[i] = Radiance(*lamp) * (LampStrength * dimming);
    }
    return !lamps.empty();
}

/// Surfaces are graded as they are drawn, which leaves the sky and the fog in the colours given.
Gl::Vec4 Grade(const PostProcessVolume& volume) {
    const float gain = std::sqrt(volume.exposure) * volume.contrast;
    return {{gain * volume.saturation, gain * (1 - volume.saturation), (1 - volume.contrast) / 2},
            volume.bloom > 0 ? 1.0f : 0.0f};
}

}  // namespace

std::string Illumination::Glsl() {
    return Format("#define MAX_LAMPS {}", MaxLamps) + R"(
layout(std140) uniform Lighting {
    vec4 toSun, sunLight, skyLight, groundLight, fogColor, fogRamp, grade;
    vec4 shadowRows[3];
    vec4 shadowShape;
    vec4 lampPlaces[MAX_LAMPS];
    vec4 lampColors[MAX_LAMPS];
};

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

float Haze(float depth) {
    return Saturate(depth * fogRamp.x + fogRamp.y);
}
)";
}

float Illumination::Visibility(std::uint32_t layers) {
    const Atmosphere* air = Atmosphere::Current();
    return air && SunOf(layers) ? air->fogEnd : INFINITY;
}

Illumination::Illumination(const View& view, const PostProcessVolume* volume) {
    const Light* sun = SunOf(view.layers);
    studio = !sun;
    studio ? LightStudio(block, view) : LightOutdoors(block, *sun);

    // The studio has shadows when the scene outside has.
    if (studio) sun = SunOf(~0u);
    shadows = sun && sun->shadows == Light::Shadows::Soft;
    lamps = LightLamps(block, view);
    if (volume) block.grade = Grade(*volume);
}
