#pragma once

#include "catalog/records.h"
#include "town/kit/kit.h"

namespace Town {

/// The colours of a gym's equipment.
struct Livery {
    Color frame;
    Color accent;
    Color pad;
    Color plates;
};

/// One type of machine, with its middle at the origin.
struct MachineModel {
    const char* name;
    void (*draw)(Kit&, const Livery&);
    /// Draws the moving bar at rest; null for a machine without one.
    void (*drawBar)(Kit&, const Livery&) = nullptr;
    /// Where its user stands, and where people walk to.
    Spot seat;
    Spot front;
    Area footprint;
    float height;
};

const MachineModel& ModelOf(MType type);

/// The bike of the spin class, for a rider at `SpinSeat` who leans far forward.
void SpinBike(Kit& kit, const Livery& livery);
inline constexpr Spot SpinSeat{0, 0.7f, North, 0.2f};

}  // namespace Town
