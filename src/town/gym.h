#pragma once

#include <map>
#include <span>

#include "town/props/furniture.h"
#include "town/props/machines.h"
#include "world/fixtures.h"

namespace Town {

/// A machine on a floor plan.
struct Station {
    MType type;
    Spot spot;
    int upgradeLevel = 0;
};

/// A gym being built: its `Venue`, and the fixtures that every gym has. Their looks are in
/// `props/`.
class Gym {
public:
    Gym(Object& root, const char* id, Color sky, const Livery& livery);

    /// The floor that is its zone, where the player arrives, and where the others stroll.
    void Zone(Area floor, Spot spawn, Area roam);
    /// Each stands on a mat, which also marks the place of an upgrade that is not bought yet.
    void Machines(Paint mat, std::span<const Station> stations);

    // These three make tappable what the plan has drawn at the spot.

    void Drinks(Spot spot);
    void Reception(Spot spot);
    void Clothes(Spot spot);

    /// Against a wall, with room to flex before it.
    void Mirror(Spot spot, float width, Paint frame);
    void Mannequin(Spot spot);

    /// Its name as its signs have it.
    std::string Name() const;
    /// A low sign for the street, titled with its name.
    void NameBoard(Spot spot, Lettering lettering);

    Kit kit;
    const Livery livery;

private:
    void AddMachine(const Station& station);
    Object& AddBar(MType type, Object& machine);

    Venue& venue;
    std::map<MType, int> counts;
    /// The first bar of each type, whose mesh the others share.
    std::map<MType, Object*> bars;
};

/// Makes a box of that size at the spot tappable. The player stands `reach` before its middle.
Interactable& Tappable(Kit& kit, Spot spot, Interactable::Kind kind, Vec3 size, float reach);

/// A plinth, and the point on it for the world to dress.
Object& MannequinStand(Kit& kit, Spot spot);

}  // namespace Town
