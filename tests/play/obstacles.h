#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "world/fixtures.h"

/// The walls and furniture of the open scene as they are, without the navigation grid's word for
/// it.
class Obstacles {
public:
    Obstacles() {
        for (const NavObstacle* obstacle : Scene::All<NavObstacle>()) {
            for (const Collider* collider : obstacle->object->AllInChildren<Collider>()) {
                boxes.push_back(collider->WorldBounds());
            }
        }
    }

    /// Forgets those whose middle is farther from the point, which makes `Between` quicker.
    void KeepWithin(float reach, Vec3 point) {
        std::erase_if(boxes, [=](Bounds box) { return FlatDistance(box.center, point) > reach; });
    }

    /// A step from one point to the other starts in one of them or runs into one.
    bool Between(Vec3 from, Vec3 to) const {
        const float length = FlatDistance(from, to);
        const Vec3 heading = length > 0 ? (to - from).Flat() / length : Vec3::Forward;
        return std::ranges::any_of(boxes, [&](const Bounds& box) {
            if (!box.Grown(length).ContainsFlat(from)) return false;

            const auto hit = box.Intersect({VecExt::With(from, {.y = box.center.y}), heading});
            return hit && *hit <= length;
        });
    }

private:
    std::vector<Bounds> boxes;
};
