/*
 * Puts motorbikes, bicycles and cars on the street, spread along their lanes and each moved from
 * then on by its own `Vehicle`. `Launch` sets the heading, lane and bounds; the callers add speed
 * and length and enter the vehicle in `vehicles`, the list each one checks for traffic ahead.
 * Two-wheelers also get a seated rider, built from the table entry for their kind, while cars get
 * a copy of one of the street's models. All hang under `life.traffic`, which must exist by then.
 */
#include "catalog/config.h"
#include "character/chibi.h"
#include "platform/scene/renderers.h"
#include "world/street/vehicle.h"
#include "world/world.h"

namespace {

struct TwoWheeler {
    const char* name;
    const char* riderName;
    float slowest;
    float fastest;
    float length;
    float seatZ;
    /// The seat suits a primitive figure. A rigged one, with its longer limbs, is moved this far.
    Vec3 riggedShift;
    Pose pose;
    /// Nothing is drawn for it where it is 0.
    float helmetChance;
    // The height it returns becomes the rider's `baseY` and local height on the body.
    float (*build)(Object& owner, int number);
};

constexpr TwoWheeler Motorbike{.name = "Xe may",
                               .riderName = "Shipper",
                               .slowest = 7,
                               .fastest = 10,
                               .length = 2.6f,
                               .seatZ = -0.3f,
                               .riggedShift = {0, -0.47f, 0.1f},
                               .pose = Pose::Ride,
                               .helmetChance = 0.7f,
                               .build = Vehicle::BuildMoto};

constexpr TwoWheeler Bicycle{.name = "Xe dap",
                             .riderName = "Người đạp xe",
                             .slowest = 3.2f,
                             .fastest = 4.4f,
                             .length = 2.2f,
                             .seatZ = -0.1f,
                             .riggedShift = {0, -0.42f, -0.2f},
                             .pose = Pose::Bike,
                             .helmetChance = 0,
                             .build = Vehicle::BuildBicycle};

constexpr std::array HelmetColors = {"#d62828"_rgb, "#2f80ed"_rgb, "#f5c542"_rgb, "#f2f2f2"_rgb,
                                     "#06d6a0"_rgb};

/// Without whatever would stick through a helmet.
Look UnderHelmet(Look look) {
    look.head = Look::Bareheaded;
    look.headphones = false;
    return look;
}

void HelmetOn(Agent& rider) {
    const Chibi::Finish paint{World::Pick(HelmetColors), 0.7f};
    // Hung on the head so that it follows the head's movements.
    Object* helmet =
        Chibi::Part(rider.chibi->head, {Shape::Sphere, {0, 0.16f, -0.02f}, {1, 0.62f, 1}, paint});
    helmet->name = "Non bao hiem";
    helmet->Get<MeshRenderer>()->snug = true;
}

/// Puts a vehicle in a lane; the fractional part of `along` is its place between the street's ends.
Vehicle& Launch(Object& body, const Street& street, bool east, float lane, float along) {
    Vehicle& vehicle = *body.Add<Vehicle>();
    vehicle.dir = east ? 1 : -1;
    vehicle.lane = lane;
    vehicle.xMin = street.xMin;
    vehicle.xMax = street.xMax;
    // A place past 1 wraps round: 0.37 * 5 + 0.05 = 1.9 gives 0.9 of the way along. The yaw is 90
    // for east and -90 for west.
    body.SetPlace({Lerp(street.xMin, street.xMax, std::fmod(along, 1.0f)), 0, lane},
                  Quat::Yaw(90 * vehicle.dir));
    return vehicle;
}

}  // namespace

void World::SpawnTwoWheeler(const Street& street, int index) {
    // The first `StreetMotos` numbers are motorbikes and the rest bicycles; within both, even
    // numbers go east.
    const bool motor = index < Config::StreetMotos;
    const bool east = index % 2 == 0;
    const TwoWheeler& kind = motor ? Motorbike : Bicycle;
    const float eastLane = motor ? street.laneEast : street.bikeEast;
    const float westLane = motor ? street.laneWest : street.bikeWest;

    Object& body = *Object::Create(kind.name, life.traffic);
    Vehicle& vehicle = Launch(body, street, east, east ? eastLane : westLane,
                              0.37f * index + Random::Range(0, 0.1f));
    vehicle.speed = Random::Range(kind.slowest, kind.fastest);
    vehicle.len = kind.length;
    vehicles.push_back(&vehicle);

    // Drawn in this order, so that a seed always gives the same street.
    const Look look = StreetLook(Random::Chance(0.4f));
    const float muscle = Random::Range(0, 0.25f);
    const bool helmet = kind.helmetChance > 0 && Random::Chance(kind.helmetChance);
    Agent& rider = Spawn({.name = kind.riderName,
                          .look = helmet ? UnderHelmet(look) : look,
                          .muscle = muscle,
                          .speed = 1,
                          .role = &Agent::isStreet});
    rider.hideName = true;
    rider.baseY = kind.build(body, index);
    // Parented first, since the place and rotation set next are relative to the body.
    rider.object->SetParent(&body);
    rider.object->SetLocalPosition({0, rider.baseY, kind.seatZ});
    rider.object->SetLocalRotation({});
    rider.HoldPose(kind.pose);
    // Moves the figure inside the agent, leaving the agent itself on the seat at `baseY`.
    if (rider.chibi->rig) rider.chibi->object->SetLocalPosition(kind.riggedShift);
    if (helmet) HelmetOn(rider);
    vehicle.rider = &rider;
}

void World::SpawnCar(const Street& street, int index) {
    const Object* model = street.cars[index % Count(street.cars)];
    // A missing model costs the street that car; no other takes its place.
    if (!model) return;

    // The other way round from the two-wheelers: car 0 goes west, motorbike 0 east.
    const bool east = index % 2 == 1;
    Object& body = *Object::Create("O to", life.traffic);
    // Switches the copy on even if the model itself is kept inactive.
    model->Instantiate(&body)->SetActive(true);
    Vehicle& car =
        Launch(body, street, east, east ? street.laneEast : street.laneWest, 0.29f * index + 0.13f);
    car.speed = Random::Range(7.5f, 10.5f);
    car.len = 5;
    vehicles.push_back(&car);
}
