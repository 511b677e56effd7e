#pragma once

#include "platform/scene/object.h"

class Agent;

/// Drives along one lane of the street, again and again, and brakes for what is ahead.
class Vehicle : public Component {
public:
    /// Each builds the model of that number under the owner, and gives the height of its rider.
    static float BuildMoto(Object& owner, int number);
    static float BuildBicycle(Object& owner, int number);

    void Tick() override;

    /// Cruising, in metres a second.
    float speed = 0;
    /// +1 towards +x, -1 towards -x.
    float dir = 1;
    /// The z of its lane.
    float lane = 0;
    /// Past one end it comes in at the other.
    float xMin = 0;
    float xMax = 0;
    float len = 2.2f;
    /// None in a car.
    Ref<Agent> rider;

private:
    /// How far ahead the point is; negative behind.
    float Ahead(Vec3 p) const { return dir * (p.x - object->Position().x); }
    bool BlockedBy(const Agent& player) const;
    bool Tailgating() const;
    void Honk(bool blocked, float dt);

    float cur = 0;
    /// How long the player has been in the way; negative for a while after a honk.
    float honk = 0;
};
