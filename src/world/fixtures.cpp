/*
 * Answers questions about the things placed in the town: where to stand at a machine, what its tag
 * says, and which gate, door or shop belongs to a venue or a point. The answers come from scene
 * points and bounds filled in elsewhere. Lookups that find nothing give null or -1.
 */
#include "world/fixtures.h"

#include "catalog/config.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/scene/physics.h"

namespace {

constexpr float BuddyOffset = 1.05f;
constexpr float BuddyMaxHeight = 0.3f;

constexpr float StreetSeenFromNorth = 22;
constexpr float StreetSeenPastEnds = 20;

// Also takes the -1 of a failed lookup, so Gate and Door can pass on the result of IndexOf
// unchecked. A list shorter than the ids gives null too.
Object* PointAt(const std::vector<Ref<Object>>& points, int index) {
    return index >= 0 && index < Count(points) ? points[index].Get() : nullptr;
}

}  // namespace

bool IsFloor(const Collider& collider) {
    return collider.object->name.starts_with(FloorPrefix);
}

void Machine::OnCreate() {
    // The rest position has to be recorded before SetBar first moves the bar.
    if (bar) barBase = bar->LocalPosition();
}

const std::string& Machine::NetId() {
    if (netId.empty()) {
        // At x 12.34 and z -5.06 this gives "123_-51". Height is left out, and a later move does
        // not change the name, since it is built only while empty.
        const Vec3 decimetres = object->Position() * 10;
        netId = Format("{}_{}", RoundToInt(decimetres.x), RoundToInt(decimetres.z));
    }
    return netId;
}

std::string Machine::Status() const {
    if (!occupant) return displayName + " · Trống";
    return displayName + (buddy ? " · 2 người" : " · Có người") + (requester ? " · 1 chờ" : "");
}

Vec3 Machine::BuddySpot() const {
    const Vec3 beside = spot->Position() + spot->Right() * BuddyOffset;
    // A Pull machine's buddy stands at height 0. Elsewhere the height is capped, so a spot 0.8
    // high puts the buddy at 0.3.
    return VecExt::With(beside,
                        {.y = type == MType::Pull ? 0 : std::min(beside.y, BuddyMaxHeight)});
}

Vec3 Machine::BesideFront(float right) const {
    return (front->Position() + front->Right() * right).Flat();
}

void Machine::SetBar(float offset) {
    // Measured from the rest position and not from the current one, so repeated calls do not add
    // up.
    if (bar) bar->SetLocalPosition(barBase + Vec3::Up * offset);
}

const VenueDef& Venue::Def() const {
    return Config::VenueDefOf(id);
}

int Street::IndexOf(std::string_view venueId) const {
    return IndexIn(gateIds, venueId);
}

Object* Street::Gate(std::string_view venueId) const {
    return PointAt(gates, IndexOf(venueId));
}

Object* Street::Door(std::string_view venueId) const {
    return PointAt(doors, IndexOf(venueId));
}

int Street::ShopAt(Vec3 p) const {
    for (int i = 0; i < Count(shops); ++i) {
        if (shops[i].ContainsFlat(p)) return i;
    }
    return -1;
}

bool Street::Near(Vec3 p) const {
    return p.z < walkNorth + StreetSeenFromNorth && p.x > xMin - StreetSeenPastEnds &&
           p.x < xMax + StreetSeenPastEnds;
}
