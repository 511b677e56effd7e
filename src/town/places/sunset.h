#pragma once

#include "platform/core/color.h"

class Object;

namespace Town {

/// The colour of the air at the horizon.
inline constexpr Color SunsetHaze = "#ffb493"_rgb;
/// The city under the rooftop is a small model, not far down.
inline constexpr float CityLevel = -19;
/// The sky is a dome of this radius, which also hides whoever stands in the street.
inline constexpr float SkyRadius = 100;

/// The view all round from the rooftop: the sky, the river and the city.
void BuildSunset(Object& rooftop);

}  // namespace Town
