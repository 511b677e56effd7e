/*
 * Drives one vehicle along its lane: each frame it brakes for the player or for traffic close
 * ahead, or else speeds up, and starts over at the far end on leaving the street.
 */
#include "world/street/vehicle.h"

#include "catalog/config.h"
#include "world/world.h"

namespace {

constexpr float Braking = 14;
constexpr float Acceleration = 4;
constexpr float LaneHalfWidth = 1.5f;
constexpr float GapToPlayer = 3;
constexpr float GapToVehicle = 1.6f;
constexpr float Patience = 1.3f;
constexpr float QuietSeconds = 5;

float StoppingDistance(float speed) {
    return speed * speed / (2 * Braking);
}

}  // namespace

void Vehicle::Tick() {
    if (!World::I || !World::I->player) return;

    const float dt = Time::Delta();
    const bool blocked = BlockedBy(*World::I->player);
    cur = blocked || Tailgating() ? MoveTowards(cur, 0, Braking * dt)
                                  : MoveTowards(cur, speed, Acceleration * dt);

    Vec3 position = object->Position();
    position.x += dir * cur * dt;
    if (position.x > xMax) position.x = xMin;
    if (position.x < xMin) position.x = xMax;
    object->SetPosition(position);
    Honk(blocked, dt);
}

bool Vehicle::BlockedBy(const Agent& player) const {
    const Vec3 p = player.Position();
    // At speed 10 it needs 100 / 28 = 3.6 to stop, plus 1.6, so 5.2 in front of its nose; at rest
    // the floor of 3 holds.
    const float room = std::max(GapToPlayer, StoppingDistance(cur) + GapToVehicle);
    return Ahead(p) > 0 && Ahead(p) < len / 2 + room && std::abs(p.z - lane) < LaneHalfWidth;
}

bool Vehicle::Tailgating() const {
    for (const Vehicle* other : World::I->vehicles) {
        if (std::abs(other->lane - lane) > 0.5f) continue;

        const float gap = Ahead(other->object->Position());
        const float overrun = std::max(StoppingDistance(cur) - StoppingDistance(other->cur), 0.0f);
        if (gap > 0 && gap < (len + other->len) / 2 + GapToVehicle + overrun) return true;
    }
    return false;
}

void Vehicle::Honk(bool blocked, float dt) {
    // Below zero it is a debt that only blocked time pays off: after a honk sets it to -5, the
    // next takes another 6.3 blocked seconds.
    honk = blocked ? honk + dt : std::min(honk, 0.0f);
    if (honk <= Patience || !rider) return;

    honk = -QuietSeconds;
    rider->Say(World::Pick(Config::RiderHonk), 2.5f, Logged::No);
}
