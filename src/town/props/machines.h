#pragma once

#include <optional>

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

/// The line along which a barbell moves.
struct BarTrack {
    Vec3 rest;
    /// Degrees from upright towards +z, to follow the hands.
    float lean = 0;
};

/// One type of machine, with its middle at the origin.
struct MachineModel {
    const char* name;
    void (*draw)(Kit&, const Livery&);
    std::optional<BarTrack> bar = {};
    /// Where its user stands, and where people walk to.
    Spot seat;
    Spot front;
    Area footprint;
    float height;
};

const MachineModel& ModelOf(MType type);

/// The moving bar of that type of machine, around the origin.
void Barbell(Kit& kit, MType type, const Livery& livery);

/// The bike of the spin class, for a rider at `SpinSeat` who leans far forward.
void SpinBike(Kit& kit, const Livery& livery);
inline constexpr Spot SpinSeat{0, 0.7f, North, 0.2f};

}  // namespace Town
