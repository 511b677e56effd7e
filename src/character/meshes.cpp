/*
 * Builds a torso, a half ring and a cone as vertex and index lists. Each maker lays points around
 * a circle and joins neighbours by index arithmetic, so the order in which vertices are pushed
 * matters. The public functions build their mesh on the first call and return the same shared one
 * from then on.
 */
#include "character/figure.h"

namespace Figure {
namespace {

/// Radius and height, from the neck down.
constexpr Vec2 TorsoProfile[] = {
    {0, 1},         {0.2f, 0.99f}, {0.33f, 0.95f},   {0.42f, 0.87f},  {0.475f, 0.73f},
    {0.5f, 0.52f},  {0.5f, 0.2f},  {0.485f, -0.15f}, {0.485f, -0.6f}, {0.47f, -0.86f},
    {0.4f, -0.97f}, {0.22f, -1},   {0, -1},
};

Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * Pi * step / steps;
    return {std::cos(angle), std::sin(angle)};
}

Mesh MakeTorso() {
    constexpr std::uint32_t Around = 32;

    Mesh mesh{.name = "Than tron"};
    for (const auto [radius, height] : TorsoProfile) {
        for (std::uint32_t j = 0; j < Around; ++j) {
            const Vec2 point = OnCircle(j, Around) * radius;
            mesh.positions.push_back({point.x, height, point.y});
        }
    }
    for (std::uint32_t a = 0; a + Around < mesh.positions.size(); ++a) {
        // The next vertex on the same ring, wrapping at the seam: 30 gives 31 but 31 gives 0,
        // where a plain a + 1 would slip onto the ring below.
        const std::uint32_t b = a - a % Around + (a + 1) % Around;
        mesh.indices.insert(mesh.indices.end(), {a, b, a + Around, a + Around, b, b + Around});
    }
    return mesh;
}

Mesh MakeArc() {
    constexpr int Segments = 14;
    constexpr std::uint32_t Around = 8;
    constexpr float TubeRadius = 0.3f;

    Mesh mesh{.name = "Cung"};
    // Half a turn in 14 steps with both end rings included, which makes 15 rings of 8 vertices.
    // The ends of the tube stay open.
    for (int i = 0; i <= Segments; ++i) {
        for (std::uint32_t j = 0; j < Around; ++j) {
            const Vec2 tube = OnCircle(j, Around) * TubeRadius;
            const Vec2 point = OnCircle(i, 2 * Segments) * (1 + tube.x);
            mesh.positions.push_back({point.x, point.y, tube.y});
        }
    }
    for (std::uint32_t a = 0; a < Segments * Around; ++a) {
        const std::uint32_t b = a - a % Around + (a + 1) % Around;
        mesh.indices.insert(mesh.indices.end(), {a, a + Around, b, a + Around, b + Around, b});
    }
    return mesh;
}

Mesh MakeCone() {
    constexpr std::uint32_t Around = 24;

    Mesh mesh{.name = "Cone", .positions = {Vec3::Up}};
    for (std::uint32_t k = 0; k < Around; ++k) {
        const Vec2 point = OnCircle(k, Around) * 0.5f;
        mesh.positions.push_back({point.x, 0, point.y});
        // The tip is vertex 0, so rim point k is vertex k + 1 and the last triangle closes on
        // vertex 1. The underside has no faces.
        mesh.indices.insert(mesh.indices.end(), {0, (k + 1) % Around + 1, k + 1});
    }
    return mesh;
}

}  // namespace

const MeshPtr& Torso() {
    static const MeshPtr torsoMesh = Share(MakeTorso());
    return torsoMesh;
}

const MeshPtr& ArcMesh() {
    static const MeshPtr arcMesh = Share(MakeArc());
    return arcMesh;
}

const MeshPtr& Cone() {
    static const MeshPtr coneMesh = Share(MakeCone());
    return coneMesh;
}

}  // namespace Figure
