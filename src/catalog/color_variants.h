#pragma once

#include <list>

#include "catalog/records.h"

namespace Config {

/// Appends each shop garment again in up to three other colours. Saves hold the variants' ids, so
/// the same items must always give the same variants.
void MakeVariants(std::list<CosItem>& items);

}  // namespace Config
