#pragma once

namespace Town {

/// The main camera, the sun and the air. They follow the camera between the early evening of the
/// street and the sunset of the rooftop, and show only the one that it is in.
void BuildDaylight();

}  // namespace Town
