#pragma once

#include <map>
#include <utility>

#include "platform/scene/mesh.h"
#include "platform/scene/object.h"
#include "town/kit/paint.h"

namespace Town {

struct Options {
    /// A long place is cut into stretches along x, so that only those in view are drawn.
    float stretchLength = 1000;
    bool shadows = true;
};

/// Gathers parts that never move and merges them into one mesh for each surface and stretch of x,
/// so that detail costs triangles and no draw calls.
class Scenery {
public:
    explicit Scenery(Options options) : options(options) {}

    /// `distant` stands in for the part from afar, where small parts are left out altogether.
    void Add(const Mesh& part, const Mesh& distant, const Matrix& place, Paint paint);

    /// Puts what it has gathered under that object, on that object's layer.
    void Bake(Object& parent);

private:
    struct Batch {
        Mesh near;
        Mesh distant;
    };

    Options options;
    std::map<std::pair<int, Surface>, Batch> batches;
};

}  // namespace Town
