#pragma once

#include "town/kit/kit.h"

// Where everything lies along the street. Each place is modelled around the middle of its own
// frontage, with z running north from the building line.

namespace Town {

inline constexpr float BuildingLine = -41;
inline constexpr float RiverBank = -59.5f;
/// The faces of the two city gates. Traffic turns round out of sight, a little way inside them.
inline constexpr float StreetWest = -197;
inline constexpr float StreetEast = 123;

/// A stretch of the north side that is not houses.
struct Lot {
    const char* id;
    float x;
    float halfWidth;
    float depth;
    /// How far in its door is.
    float door = 0;

    constexpr Vec3 Origin() const { return {x, 0, BuildingLine}; }
    constexpr Area Plot() const { return {-halfWidth, 0, halfWidth, depth}; }
};

inline constexpr Lot ParkLot{"park", -140, 13.5f, 26, 4};
inline constexpr Lot SportsShopLot{"Đồ tập Năng Động", -104, 5, 8};
inline constexpr Lot AlleyLot{"alley", -75, 9.5f, 24, 8.5f};
inline constexpr Lot DistrictLot{"district", -26, 15.5f, 31, 4};
inline constexpr Lot FashionShopLot{"Thời trang Phố Mới", 13, 5, 8};
inline constexpr Lot PremiumLot{"premium", 56, 14.5f, 29, 4};
inline constexpr Lot TowerLot{"rooftop", 104, 10, 9, 6.5f};

/// From west to east.
inline constexpr Lot Lots[] = {ParkLot,        SportsShopLot, AlleyLot, DistrictLot,
                               FashionShopLot, PremiumLot,    TowerLot};

/// The frontages between the lots, from west to east.
std::vector<Area> HouseBlocks();

/// The rooftop is an island east of the street's end, since everybody walks at height 0.
inline constexpr Vec3 RooftopOrigin{176, 0, 4};

/// The camera draws one of these two layers at a time, so neither shows from the other.
inline constexpr int StreetLayer = 1;
inline constexpr int RooftopLayer = 2;

/// The Euler angles of the sun in each.
inline constexpr Vec3 StreetSun{46, 34, 0};
inline constexpr Vec3 RooftopSun{33, -55, 0};

/// A new object at the top of the scene for a place to be modelled under.
Object& NewPlace(std::string name, Vec3 origin, int layer = StreetLayer);

}  // namespace Town
