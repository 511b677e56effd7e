#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/object.h"

/// The world bounds of a box on an object, worked out again only when the object has moved.
class WorldBox {
public:
    const Bounds& Of(const Object& object, const Bounds& local) {
        if (std::exchange(version, object.TransformVersion()) != object.TransformVersion()) {
            world = local.Transformed(object.LocalToWorld());
        }
        return world;
    }

private:
    Bounds world;
    unsigned version = 0;
};
