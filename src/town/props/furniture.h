#pragma once

#include <string_view>

#include "town/kit/kit.h"

namespace Town {

/// What a signboard says, and in which colours.
struct Lettering {
    std::string_view title;
    std::string_view subtitle;
    Color board = Orange;
    Color ink = White;
};

/// Its back is at the centre's z.
void Signboard(Kit& kit, Vec3 center, Vec2 size, const Lettering& lettering);
/// A folding board on the ground.
void StandingSign(Kit& kit, Spot spot, const Lettering& lettering);
/// Striped cloth that slopes down towards -z from a wall.
void Awning(Kit& kit, Vec3 top, float width, float reach, Color color);
/// The national flag, flying to the +x side of that corner.
void Flag(Kit& kit, Vec3 top, float width);

/// A silk lantern that hangs from that point.
void Lantern(Kit& kit, Vec3 hook, Color color);
enum class Trim { Bare, Bulbs, Lanterns, Pennants, Laundry };
/// A sagging line and what hangs on it.
void Garland(Kit& kit, Vec3 from, Vec3 to, Trim trim, float sag = 0.5f);
/// Two globes on an iron post, 4 m tall.
void LampPost(Kit& kit, Spot spot);

void Stool(Kit& kit, Spot spot, Color color);
/// A low plastic table with iced tea and stools.
void TeaTable(Kit& kit, Spot spot);
void Parasol(Kit& kit, Spot spot, Color color);
void ParkBench(Kit& kit, Spot spot, Color slats = Wood);
void Lounger(Kit& kit, Spot spot, Color cushion);
void Sofa(Kit& kit, Spot spot, Color cushion);
void Bin(Kit& kit, Spot spot);
void Hydrant(Kit& kit, Spot spot);
/// Curled up asleep.
void Cat(Kit& kit, Spot spot, Color fur);

/// A wall with a coping. A tall one also stops the camera.
void Wall(Kit& kit, Area area, float height, Paint paint, Color coping);
/// Glass between posts, from one point to another.
void GlassRail(Kit& kit, Vec3 from, Vec3 to, Color rail);

}  // namespace Town
