#pragma once

#include "character/look.h"
#include "character/skin_map.h"
#include "platform/scene/material.h"

/// The skin texture in the look's skin colour, with its clothes and its tattoo painted on.
Texture Paint(const SkinMap& skin, const Look& look);

/// The painted material, which every look of the same gender, skin, clothes and tattoo shares.
/// Those that nobody wears are kept up to a bound. It is painted when it is first drawn, from the
/// map of the look's gender, which must outlive it.
const MaterialPtr& BodyMat(const SkinMap& skin, const Look& look);
const MaterialPtr& EyeMat();
