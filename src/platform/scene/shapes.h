#pragma once

#include <string>

#include "platform/scene/material.h"
#include "platform/scene/mesh.h"

class Object;

/// Centred on the origin and 1 across. The capsule and the cylinder are 2 tall, along y. The quad
/// stands in the xy plane and faces -z.
enum class Shape { Sphere, Capsule, Cylinder, Cube, Quad };

/// Shared for the whole run; the round ones come with coarser versions.
const MeshPtr& MeshOf(Shape shape);

/// Where a child sits in its parent.
struct Placement {
    Vec3 position;
    Vec3 scale = Vec3::One;
    Vec3 euler;
};

/// A new object that draws the mesh. It has no collider.
Object* CreateMeshObject(std::string name, Object* parent, MeshPtr mesh, MaterialPtr material,
                         const Placement& placement = {});
Object* CreateShape(Shape shape, Object* parent, MaterialPtr material,
                    const Placement& placement = {});

/// For an object that one of the two above has made.
void CastNoShadow(Object& shape);
