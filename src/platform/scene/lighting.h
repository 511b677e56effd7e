#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

/// The sun shines along its object's +z; a point light shines from where its object stands.
class Light : public Listed<Light> {
public:
    enum class Kind { Directional, Point };
    enum class Shadows { None, Soft };

    Kind kind = Kind::Point;
    Color color = Color::White;
    float intensity = 1;
    /// Metres at which a point light has faded out.
    float range = 10;
    /// Only the sun casts any.
    Shadows shadows = Shadows::None;
};

/// The air of a scene: the light that comes from all around, and fog. A scene has at most one.
class Atmosphere : public Listed<Atmosphere> {
public:
    /// Null in a scene without one.
    static Atmosphere* Current() { return AllRunning().empty() ? nullptr : AllRunning().front(); }

    Color skyLight{0.55f, 0.6f, 0.7f};
    Color groundLight{0.4f, 0.36f, 0.33f};
    Color fogColor{0.78f, 0.87f, 0.93f};
    /// Metres from the camera between which things fade into the fog.
    float fogStart = 40;
    float fogEnd = 120;
};

/// What smooth surfaces mirror: the scene as it was seen from this object when last asked for.
class ReflectionProbe : public Listed<ReflectionProbe> {
public:
    /// Has the scene captured over the next six frames that are drawn.
    void RequestRender() { ++requests; }
    int Requests() const { return requests; }

private:
    int requests = 0;
};

/// How the picture of a camera with post-processing is finished.
class PostProcessVolume : public Listed<PostProcessVolume> {
public:
    float bloom = 0.4f;
    float exposure = 1;
    float contrast = 1;
    float saturation = 1;
    float vignette = 0;
};
