#include "town/kit/scenery.h"

#include "platform/scene/renderers.h"
#include "platform/scene/shapes.h"
#include "world/fixtures.h"

namespace Town {
namespace {

/// Upright faces darken towards the ground, from this height down to this shade.
constexpr float FootHeight = 0.7f;
constexpr float FootShade = 0.84f;
/// Nothing lower than this throws a shadow worth drawing.
constexpr float FlatHeight = 0.3f;
/// The camera never gets under this height, so the undersides of lower things are left out.
constexpr float LowestEye = 1.4f;

/// A part that shows fewer square metres than these is left out from afar, and casts no shadow.
constexpr float SmallestDistant = 0.2f;
constexpr float SmallestCaster = 0.11f;
constexpr float DistantDeviation = 0.02f;

/// The other surfaces have few triangles, so their stretches are this many times as long.
constexpr float LongStretch = 4;

/// The area of its largest side.
float Extent(const Bounds& shape, const Matrix& place) {
    const Vec3 size = shape.Size() * Vec3{place.x.Length(), place.y.Length(), place.z.Length()};
    return std::max({size.x * size.y, size.y * size.z, size.z * size.x});
}

bool AtFoot(Vec3 position, Vec3 normal) {
    return position.y < FootHeight && position.y > -FlatHeight && normal.y < 0.9f;
}

/// Patterns are projected along the axis that the face looks along most.
Vec2 Projected(Vec3 position, Vec3 normal) {
    const Vec3 facing = Abs(normal);
    if (facing.y > 0.7f) return {position.x, position.z};
    return {facing.x > facing.z ? position.z : position.x, position.y};
}

/// Square to the triangle with those three indices, and as long as twice its area.
Vec3 Facing(const Vec3* positions, const std::uint32_t* triangle) {
    const Vec3 corner = positions[triangle[0]];
    return Cross(positions[triangle[1]] - corner, positions[triangle[2]] - corner);
}

/// The cheapest way to cast the shape's shadow: the faces that the sun sees, with the corners that
/// they have in common joined.
void AppendSilhouette(Mesh& mesh, const Mesh& shape, const Matrix& place, Vec3 sunRay) {
    const Vec3 ray = place.Inverse().Vector(sunRay);
    const std::size_t first = mesh.positions.size();
    for (auto index = shape.indices.begin(); index != shape.indices.end(); index += 3) {
        if (Dot(Facing(shape.positions.data(), &*index), ray) > 0) continue;
        for (int i = 0; i < 3; ++i) {
            const Vec3 corner = place.Point(shape.positions[index[i]]);
            const auto found =
                std::find(mesh.positions.begin() + first, mesh.positions.end(), corner);
            mesh.indices.push_back(found - mesh.positions.begin());
            if (found == mesh.positions.end()) mesh.positions.push_back(corner);
        }
    }
}

bool CanBeSeen(Vec3 corner, Vec3 facing) {
    const bool underside = facing.y < 0 && facing.y * facing.y > 0.7f * facing.SqrLength();
    return !underside || corner.y > LowestEye;
}

void AppendFaces(Mesh& mesh, const Mesh& shape, const Matrix& place) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec3 position : shape.positions) mesh.positions.push_back(place.Point(position));

    const Vec3* const placed = &mesh.positions[first];
    for (auto index = shape.indices.begin(); index != shape.indices.end(); index += 3) {
        if (!CanBeSeen(placed[*index], Facing(placed, &*index))) continue;
        for (int i = 0; i < 3; ++i) mesh.indices.push_back(first + index[i]);
    }
}

void AppendPainted(Mesh& mesh, const Mesh& shape, const Matrix& place, Paint paint) {
    AppendFaces(mesh, shape, place);

    const std::size_t first = mesh.normals.size();
    const float patternSize = PatternSize(paint.surface);
    mesh.normals.resize(mesh.positions.size());
    mesh.colors.resize(mesh.positions.size(), paint.color.Bytes());
    const Matrix turn{Cross(place.y, place.z), Cross(place.z, place.x), Cross(place.x, place.y)};
    for (std::size_t i = first; i < mesh.positions.size(); ++i) {
        const Vec3 position = mesh.positions[i];
        const Vec3 turned = turn.Vector(shape.normals[i - first]);
        const Vec3 normal = turned * (1 / turned.Length());
        mesh.normals[i] = normal;
        if (AtFoot(position, normal) && paint.surface != Surface::Glow) {
            mesh.colors[i] = (paint.color * Lerp(FootShade, 1, position.y / FootHeight)).Bytes();
        }
        if (patternSize > 0) mesh.uvs.push_back(Projected(position, normal) / patternSize);
    }
}

/// The bounds of merged parts are mostly air, which the camera has to fly through. It is the
/// colliders of real walls that hold it back.
void LetCameraThrough(Bounds& bounds) {
    constexpr float LongEnough = Overhead::BuildingLength + 0.5f;
    if (std::max(bounds.Size().y, bounds.Min().y) <= Overhead::TallerThan) return;
    if (bounds.Size().x < LongEnough) {
        bounds.extents.z = std::max(bounds.extents.z, LongEnough / 2);
    }
}

MeshRenderer& Mount(Mesh mesh, Surface surface, Object& parent) {
    mesh.bounds = mesh.MeasureBounds();
    LetCameraThrough(mesh.bounds);
    Object& object = *CreateMeshObject(
        "Canh", &parent, std::make_shared<const Mesh>(std::move(mesh)), MaterialOf(surface));
    object.layer = parent.layer;
    return *object.Get<MeshRenderer>();
}

}  // namespace

Scenery::Scenery(const SceneryOptions& options)
    : options(options), sunRay(options.sun ? Quat::Euler(*options.sun) * Vec3::Forward : Vec3{}) {}

void Scenery::Add(const Part& part, const Matrix& place) {
    const Surface surface = part.paint.surface;
    const Bounds shape = part.near.MeasureBounds();
    const Bounds placed = shape.Transformed(place);
    const float extent = Extent(shape, place);
    const float along = placed.center.x / options.stretchLength;

    Batch& batch =
        batches[{RoundToInt(surface == Surface::Matte ? along : along / LongStretch), surface}];

    AppendPainted(batch.near, part.near, place, part.paint);
    if (extent >= SmallestDistant) AppendPainted(batch.distant, part.distant, place, part.paint);

    const bool opaque = surface != Surface::Glass && surface != Surface::Glow;
    const bool substantial = extent >= SmallestCaster && placed.Max().y > FlatHeight;
    if (options.shadows && part.castsShadow && opaque && substantial) {
        AppendSilhouette(silhouettes[RoundToInt(along)], part.distant, place, sunRay);
    }
}

void Scenery::Bake(Object& parent) {
    for (auto& [key, batch] : std::exchange(batches, {})) {
        if (!batch.distant.indices.empty()) {
            batch.distant.deviation = DistantDeviation;
            batch.near.coarser = Share(std::move(batch.distant));
        }
        Mount(std::move(batch.near), key.second, parent).castShadows = false;
    }
    for (auto& [stretch, mesh] : std::exchange(silhouettes, {})) {
        mesh.normals.assign(mesh.positions.size(), Vec3::Up);
        Mount(std::move(mesh), Surface::Matte, parent).shadowOnly = true;
    }
}

}  // namespace Town
