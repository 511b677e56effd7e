#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/object.h"
#include "platform/scene/world_box.h"

/// A shape that rays and spheres can hit. Nothing moves by it.
class Collider : public Listed<Collider> {
public:
    /// A trigger can be tapped but stands in nobody's way.
    enum class Role { Solid, Trigger };

    bool IsTrigger() const { return role == Role::Trigger; }
    const Bounds& WorldBounds() const { return box.Of(*object, local); }

    /// How far a sphere of that radius travels along the ray until it touches. Nothing when it
    /// misses, or touches from the start.
    virtual std::optional<float> Sweep(const Ray& ray, float radius) const = 0;

protected:
    Collider(const Bounds& local, Role role) : local(local), role(role) {}

    const Bounds local;
    const Role role;

private:
    mutable WorldBox box;
};

/// Turns and scales with its object; by default it fits a unit cube.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 center = {}, Vec3 size = Vec3::One, Role role = Role::Solid)
        : Collider(Bounds::OfSize(center, size), role) {}

    std::optional<float> Sweep(const Ray& ray, float radius) const override;
    void CopyTo(Object& copy) const override;
};

/// Stands along its object's y axis; the height includes both round ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(Vec3 center, float height, float radius, Role role = Role::Solid)
        : Collider({center, {radius, height / 2, radius}}, role) {}

    std::optional<float> Sweep(const Ray& ray, float radius) const override;
};

/// Queries over every running collider of every layer.
namespace Physics {

enum class Triggers { Ignore, Hit };

struct Hit {
    Collider* collider = nullptr;
    float distance = 0;
    /// Where the ray, or the centre of the sphere, is by then.
    Vec3 point;
};

/// Nearest first.
std::vector<Hit> RaycastAll(const Ray& ray, float length, Triggers triggers);
/// As many hits as the buffer holds, in no particular order. Allocates nothing.
std::span<Hit> Raycast(const Ray& ray, float length, Triggers triggers, std::span<Hit> buffer);
/// The first thing that the sphere touches on its way.
std::optional<Hit> SphereCast(const Ray& ray, float radius, float length, Triggers triggers);

}  // namespace Physics
