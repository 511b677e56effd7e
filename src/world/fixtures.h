#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/records.h"
#include "platform/core/geometry.h"
#include "platform/scene/object.h"

// What the town marks on its objects for the world to find. A point is an object of the scene,
// used for its position and rotation.

class Agent;
class Collider;

/// People walk on the solid colliders whose object's name begins with this.
inline constexpr char FloorPrefix[] = "Floor";

bool IsFloor(const Collider& collider);

/// The follow camera stays in front of the bounds of a mesh that is raised or tall, unless it is as
/// long as a whole building.
namespace Overhead {

inline constexpr float RaisedAbove = 2.3f;
inline constexpr float TallerThan = 2.2f;
inline constexpr float BuildingLength = 40;

}  // namespace Overhead

/// A training machine, somewhere under its venue's object.
class Machine : public Component {
public:
    void OnCreate() override;

    /// Nobody trains on it or is on the way to.
    bool Free() const { return !occupant && !reserved; }
    /// Its name in room messages, fixed by where it stands when first asked.
    const std::string& NetId();
    /// The line on its tag.
    std::string Status() const;
    Vec3 BuddySpot() const;
    /// On the ground, that far to the right of the point in front of it.
    Vec3 BesideFront(float right) const;
    /// Raises the bar that far above its rest.
    void SetBar(float offset);

    MType type = MType::Run;
    std::string displayName = "Máy";
    /// From 1 on, it is there only while the player has upgraded the venue's machines that far.
    int upgradeLevel = 0;
    Ref<Object> spot;   ///< Where the occupant is placed.
    Ref<Object> front;  ///< Where people walk to; its right is the machine's side.
    Ref<Object> bar;    ///< Optional: what moves with each rep.

    /// Only `World::Occupy` and `World::Leave` change these two.
    Ref<Agent> occupant;
    Ref<Agent> buddy;
    /// A bot that has claimed it and is walking over.
    Ref<Agent> reserved;
    /// Who waits for it.
    Ref<Agent> requester;

private:
    Vec3 barBase;
    std::string netId;
};

/// A spot that does something when tapped.
class Interactable : public Component {
public:
    enum class Kind { Shop, Mirror, Reception, Clothes, Elevator, Pool, Sauna };

    /// Where the player stands to use it.
    Vec3 StandAt() const { return (standPoint ? standPoint.Get() : object)->Position(); }
    bool GoesUp() const { return target == "rooftop"; }

    Kind kind = Kind::Shop;
    Ref<Object> standPoint;
    /// Where an elevator leads: "rooftop" or "street".
    std::string target;
};

/// A gym. The floors under its object are its zone.
class Venue : public Component {
public:
    const VenueDef& Def() const;
    bool HasMirror() const { return mirror.Size().x > 0.01f; }

    std::string id = "district";
    Ref<Object> spawn;
    Ref<Object> shopPoint;
    Ref<Object> clothesPoint;
    std::vector<Ref<Object>> mannequins;
    Bounds roam;
    /// Where people stand to flex, looking along `mirrorDir`.
    Bounds mirror;
    Vec3 mirrorDir = Vec3::Right;
    Color sky{0.81f, 0.85f, 0.87f};
    bool outdoor = false;
};

/// The street that joins the gyms. It runs along x; lanes and sidewalks are given by their z.
class Street : public Component {
public:
    /// Null in a scene without a street.
    static inline Ref<Street> I;

    void OnCreate() override { I = this; }

    int IndexOf(std::string_view venueId) const;
    /// The point on the sidewalk before the venue, or null.
    Object* Gate(std::string_view venueId) const;
    /// The point just inside the venue's door, or null.
    Object* Door(std::string_view venueId) const;
    /// The index of the shop that the point is in, or -1.
    int ShopAt(Vec3 p) const;
    /// Close enough for its life to show.
    bool Near(Vec3 p) const;

    float xMin = -200;
    float xMax = 126;
    float laneEast = -48;
    float laneWest = -52;
    float bikeEast = -46.7f;
    float bikeWest = -53.3f;
    float walkNorth = -44;
    float walkSouth = -56;

    /// These three go by venue.
    std::vector<std::string> gateIds;
    std::vector<Ref<Object>> gates;
    std::vector<Ref<Object>> doors;

    /// These three go by clothes shop.
    std::vector<std::string> shopNames;
    std::vector<Ref<Object>> keepers;
    std::vector<Bounds> shops;

    std::vector<Ref<Object>> mannequins;
    Ref<Object> lobby;
    /// Where people film their clips.
    std::vector<Ref<Object>> tiktok;
    /// Hidden templates of the cars that drive by.
    std::vector<Ref<Object>> cars;
};

/// Nobody walks through the bounds of this object and its children.
class NavObstacle : public Component {};
