#pragma once

#include "platform/scene/scene.h"

namespace Town {

/// Makes everything that is authored, a place in each step: the gyms and the street with their
/// fixtures and colliders, the navigation grid, the main camera and the light.
Scene::Recipe Recipe();

}  // namespace Town
