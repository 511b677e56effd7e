#pragma once

#include "character/look.h"
#include "character/skin_map.h"

/// The skin texture in the look's skin colour, with its clothes and its tattoo painted on.
Texture Paint(const SkinMap& skin, const Look& look);
