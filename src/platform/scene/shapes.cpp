/*
 * Builds the basic meshes and makes objects that draw them. A round shape is a profile of rings
 * that Turn sweeps about y, once for each level of detail; the cube and the quad are put together
 * from square faces. MeshOf builds them all on its first call and hands out the same ones from
 * then on. Its table and the names in CreateShape are indexed by Shape, so both must follow the
 * order of that enum.
 */
#include "platform/scene/shapes.h"

#include "platform/scene/object.h"
#include "platform/scene/renderers.h"

namespace {

constexpr float Radius = 0.5f;

/// Sides around the axis at each level of detail, coarsest first.
constexpr int SidesPerLevel[] = {6, 8, 12, 20, 32};

/// One circle of a shape that is turned about y.
struct Ring {
    float radius;
    float y;
    Vec2 normal;  ///< Outward and upward.
};

using Profile = std::vector<Ring>;

/// Skins the rings, top to bottom. Two rings in the same place make a crease.
Mesh Turn(const Profile& profile, int sides) {
    Mesh mesh;
    // The texture's v runs from 1 at the top to 0 at the bottom, which needs a profile that starts
    // above 0 and is symmetric about it. With top 1, a ring at y 0.5 gets 0.75.
    const float top = profile.front().y;
    for (const Ring& ring : profile) {
        // One vertex more than there are sides: the first and the last share a place but have u 0
        // and 1, so the texture does not run backwards across the last side.
        for (int side = 0; side <= sides; ++side) {
            const float u = static_cast<float>(side) / sides;
            // The remainder brings the last angle back to exactly 0; the cosine and sine of a
            // rounded full turn could leave a crack at the seam.
            const float angle = 2 * Pi * (side % sides) / sides;
            const Vec3 outward{std::cos(angle), 0, std::sin(angle)};
            mesh.positions.push_back(outward * ring.radius + Vec3::Up * ring.y);
            mesh.normals.push_back(outward * ring.normal.x + Vec3::Up * ring.normal.y);
            mesh.uvs.push_back({u, 0.5f + ring.y / (2 * top)});
        }
    }
    for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
        const Ring& upper = profile[row];
        const Ring& lower = profile[row + 1];
        if (upper.radius == lower.radius && upper.y == lower.y) continue;

        for (int side = 0; side < sides; ++side) {
            // With 6 sides a ring has 7 vertices, so row 1, side 2 gives a = 9 and b = 16,
            // straight below it.
            const std::uint32_t a = row * (sides + 1) + side;
            const std::uint32_t b = a + sides + 1;
            // At a pole all vertices of the ring coincide, so one of the two triangles would have
            // no area and is left out.
            if (upper.radius > 0) mesh.indices.insert(mesh.indices.end(), {a, a + 1, b});
            if (lower.radius > 0) mesh.indices.insert(mesh.indices.end(), {b, a + 1, b + 1});
        }
    }
    return mesh;
}

/// Two half spheres whose centres lie that far above and below the origin.
Profile Rounded(int sides, float offset) {
    // A quarter of the sides for a quarter of the circle: 32 give 8 steps, while 6 would give 1
    // and are raised to 2.
    const int steps = std::max(sides / 4, 2);
    Profile profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Pi / 2 * step / steps;
        // The cosine of a rounded quarter turn is not quite 0, so the equator is set flat by hand.
        const Vec2 normal{std::sin(angle), step == steps ? 0 : std::cos(angle)};
        profile.push_back({normal.x * Radius, offset + normal.y * Radius, normal});
    }
    // Mirrors the upper half from the equator down. The capsule repeats the equator at -offset,
    // and the gap between the two is its shaft; a sphere would repeat it in the same place, so it
    // starts one ring further on.
    for (int step = offset > 0 ? steps : steps - 1; step >= 0; --step) {
        const Ring above = profile[step];
        profile.push_back({above.radius, -above.y, {above.normal.x, -above.normal.y}});
    }
    return profile;
}

Profile ProfileOf(Shape shape, int sides) {
    if (shape == Shape::Sphere) return Rounded(sides, 0);
    if (shape == Shape::Capsule) return Rounded(sides, 1 - Radius);
    // The rims appear twice, once with the cap's normal and once with the side's, which keeps the
    // edge sharp.
    return {{0, 1, {0, 1}},       {Radius, 1, {0, 1}},   {Radius, 1, {1, 0}},
            {Radius, -1, {1, 0}}, {Radius, -1, {0, -1}}, {0, -1, {0, -1}}};
}

MeshPtr RoundMesh(Shape shape) {
    MeshPtr finest;
    for (const int sides : SidesPerLevel) {
        Mesh mesh = Turn(ProfileOf(shape, sides), sides);
        // The furthest that a flat side lies inside the true circle: about 0.067 for 6 sides and
        // 0.0024 for 32.
        mesh.deviation = Radius * (1 - std::cos(Pi / sides));
        // Levels are built coarsest first, so each can point to the one before; the coarsest
        // points to nothing.
        mesh.coarser = finest;
        finest = Share(std::move(mesh));
    }
    return finest;
}

void AddFace(Mesh& mesh, Vec3 normal, float offset) {
    // The up vector must not be parallel to the normal, or the cross product would be zero and the
    // face would collapse.
    const Vec3 up = normal.y == 0 ? Vec3::Up : Vec3::Forward;
    const Vec3 right = Cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        mesh.positions.push_back(normal * offset + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    // Both triangles wind the same way about the normal as those of Turn do about theirs.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

MeshPtr CubeMesh() {
    Mesh mesh;
    for (const Vec3 axis : {Vec3::Right, Vec3::Up, Vec3::Forward}) {
        // Each face brings its own four corners, 24 in all, so that normals are not shared across
        // an edge.
        AddFace(mesh, axis, Radius);
        AddFace(mesh, -axis, Radius);
    }
    return Share(std::move(mesh));
}

MeshPtr QuadMesh() {
    Mesh mesh;
    AddFace(mesh, -Vec3::Forward, 0);
    return Share(std::move(mesh));
}

}  // namespace

const MeshPtr& MeshOf(Shape shape) {
    static const MeshPtr meshes[] = {RoundMesh(Shape::Sphere), RoundMesh(Shape::Capsule),
                                     RoundMesh(Shape::Cylinder), CubeMesh(), QuadMesh()};
    return meshes[static_cast<int>(shape)];
}

Object* CreateMeshObject(std::string name, Object* parent, MeshPtr mesh, MaterialPtr material,
                         const Placement& placement) {
    Object* object = Object::Create(std::move(name), parent);
    object->SetLocalPosition(placement.position);
    object->SetLocalScale(placement.scale);
    object->SetLocalRotation(Quat::Euler(placement.euler));
    object->Add<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

Object* CreateShape(Shape shape, Object* parent, MaterialPtr material, const Placement& placement) {
    constexpr const char* Names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Quad"};
    return CreateMeshObject(Names[static_cast<int>(shape)], parent, MeshOf(shape),
                            std::move(material), placement);
}

void CastNoShadow(Object& shape) {
    // The object must have a MeshRenderer, since the result of Get is used without a check; only
    // its first one is changed.
    shape.Get<MeshRenderer>()->castShadows = false;
}
