#pragma once

#include <map>
#include <utility>

#include "platform/scene/mesh.h"
#include "platform/scene/object.h"
#include "town/kit/paint.h"

namespace Town {

struct SceneryOptions {
    /// A long place is cut into stretches along x, so that only those in view are drawn.
    float stretchLength = 1000;
    bool shadows = true;
    /// The sun's Euler angles, for a place that never turns: the faces that it cannot see are then
    /// kept out of the shadow map.
    std::optional<Vec3> sun;
};

/// One shape, to be put somewhere.
struct Part {
    const Mesh& near;
    /// Stands in for it from afar and in the shadow map. Small parts are left out of both.
    const Mesh& distant;
    Paint paint;
    bool castsShadow = true;
};

/// Gathers parts that never move and merges them into one mesh for each surface and stretch of x,
/// so that detail costs triangles and no draw calls.
class Scenery {
public:
    explicit Scenery(const SceneryOptions& options);

    void Add(const Part& part, const Matrix& place);

    /// Puts what it has gathered under that object, on that object's layer.
    void Bake(Object& parent);

private:
    struct Batch {
        Mesh near;
        Mesh distant;
    };

    SceneryOptions options;
    /// Zero where the sun is not known.
    Vec3 sunRay;
    std::map<std::pair<int, Surface>, Batch> batches;
    /// By stretch: what casts the shadows of all its surfaces.
    std::map<int, Mesh> silhouettes;
};

}  // namespace Town
