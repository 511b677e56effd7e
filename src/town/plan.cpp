/*
 * Works out the stretches of frontage between the lots, and creates the root object of a place.
 */
#include "town/plan.h"

namespace Town {

std::vector<Area> HouseBlocks() {
    std::vector<Area> blocks;
    float west = StreetWest;
    for (const Lot& lot : Lots) {
        // The first runs from -197 to -140 - 13.5 = -153.5, which needs Lots sorted from west to
        // east.
        blocks.push_back({west, BuildingLine, lot.x - lot.halfWidth, BuildingLine});
        west = lot.x + lot.halfWidth;
    }
    blocks.push_back({west, BuildingLine, StreetEast, BuildingLine});
    return blocks;
}

Object& NewPlace(std::string name, Vec3 origin, int layer) {
    Object& place = *Object::Create(std::move(name));
    place.layer = layer;
    place.SetPosition(origin);
    return place;
}

}  // namespace Town
