/*
 * Sets up the camera, sun, air and finishing effects, then switches between two fixed moods by
 * where the camera stands. Daylight compares the camera's x with one boundary in LateTick and
 * applies the matching Hour as a whole, with no blending. The same test picks which of the two
 * layers is drawn, so the street and the rooftop are not seen together.
 */
#include "town/daylight.h"

#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "town/places/sunset.h"
#include "town/plan.h"

namespace Town {
namespace {

// One complete mood. A new field has to be applied in LateTick too, or the value of the previous
// place stays on.
struct Hour {
    Vec3 sunEuler;
    Color sun;
    Color skyLight;
    Color groundLight;
    float fogStart;
    float fogEnd;
};

constexpr Hour EarlyEvening{.sunEuler = StreetSun,
                            .sun = {1, 0.95f, 0.83f},
                            .skyLight = {0.66f, 0.69f, 0.82f},
                            .groundLight = {0.72f, 0.62f, 0.55f},
                            .fogStart = 38,
                            .fogEnd = 80};

// The fog ends far later than on the street, 420 against 80, so distant things stay visible from
// the roof.
constexpr Hour Sunset{.sunEuler = RooftopSun,
                      .sun = {1.1f, 0.92f, 0.68f},
                      .skyLight = {0.76f, 0.68f, 0.88f},
                      .groundLight = {0.74f, 0.56f, 0.56f},
                      .fogStart = 40,
                      .fogEnd = 420};

/// Nothing lies near this x, so a camera east of it is on the rooftop.
constexpr float RooftopFrom = (StreetEast + RooftopOrigin.x) / 2 - 5;

class Daylight : public Component {
public:
    // Applies a mood at creation, so the first frame does not show default light. The three
    // references below must be set by then, because LateTick follows them unchecked.
    void OnCreate() override { LateTick(); }

    void LateTick() override {
        const bool onRooftop = camera->object->Position().x > RooftopFrom;
        // The two layers get opposite values, which keeps one of them hidden on either side of the
        // boundary.
        camera->SetDraws(StreetLayer, !onRooftop);
        camera->SetDraws(RooftopLayer, onRooftop);

        const Hour& hour = onRooftop ? Sunset : EarlyEvening;
        sun->object->SetRotation(Quat::Euler(hour.sunEuler));
        sun->color = hour.sun;
        air->skyLight = hour.skyLight;
        air->groundLight = hour.groundLight;
        air->fogStart = hour.fogStart;
        air->fogEnd = hour.fogEnd;
    }

    Ref<Camera> camera;
    Ref<Light> sun;
    Ref<Atmosphere> air;
};

void AddLamp(Vec3 position, Color color, float range, int layer) {
    Light& lamp = *NewPlace("Den", position, layer).Add<Light>();
    lamp.color = color;
    lamp.range = range;
    lamp.intensity = 0.5f;
}

}  // namespace

void BuildDaylight() {
    Object& sky = *Object::Create("Bau troi");
    Daylight& daylight = *sky.Add<Daylight>();
    daylight.air = sky.Add<Atmosphere>();

    daylight.camera = Object::Create("Main Camera")->Add<Camera>();
    daylight.camera->isMain = true;
    // The same colour as the fog, so that what fades into the distance blends with the background.
    daylight.camera->background = daylight.air->fogColor;
    // Half as far again as SkyRadius, so that things at that distance are not cut off.
    daylight.camera->farClip = SkyRadius * 1.5f;

    daylight.sun = Object::Create("Mat troi")->Add<Light>();
    // A directional light shines the same everywhere, so the sun needs no position; LateTick gives
    // it its rotation.
    daylight.sun->kind = Light::Kind::Directional;
    daylight.sun->shadows = Light::Shadows::Soft;

    PostProcessVolume& finish = *sky.Add<PostProcessVolume>();
    finish.saturation = 1.05f;
    finish.vignette = 0.12f;

    NewPlace("Phan chieu", PremiumLot.Origin() + Vec3{0, 2.5f, 14}).Add<ReflectionProbe>();
    AddLamp(RooftopOrigin + Vec3{0, 2.5f, 7.5f}, Pink, 6, RooftopLayer);
}

}  // namespace Town
