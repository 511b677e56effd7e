#include "town/kit/scenery.h"

#include "platform/scene/renderers.h"
#include "platform/scene/shapes.h"

namespace Town {
namespace {

/// Upright faces darken towards the ground, from this height down to this shade.
constexpr float FootHeight = 0.7f;
constexpr float FootShade = 0.8f;

/// A part is left out of the distant mesh when it shows less than this many square metres.
constexpr float SmallPart = 0.12f;
constexpr float DistantDeviation = 0.018f;

/// Meshes no higher than this throw no shadow worth drawing.
constexpr float FlatHeight = 0.3f;

/// The follow camera stays in front of the bounds of any mesh that reaches above the first of
/// these, unless it is longer than the second.
constexpr float OverheadHeight = 2.2f;
constexpr float BuildingLength = 40.5f;

Bounds BoundsOf(const Mesh& part) {
    Vec3 low = part.positions.front();
    Vec3 high = low;
    for (const Vec3 position : part.positions) {
        low = Min(low, position);
        high = Max(high, position);
    }
    return Bounds::Between(low, high);
}

bool IsSmall(Vec3 size) {
    return std::max({size.x * size.y, size.y * size.z, size.z * size.x}) < SmallPart;
}

Color32 Shaded(Paint paint, Vec3 position, Vec3 normal) {
    if (paint.surface == Surface::Glow || normal.y > 0.9f || position.y < -FlatHeight) {
        return paint.color.Bytes();
    }
    return (paint.color * Lerp(FootShade, 1, position.y / FootHeight)).Bytes();
}

/// Patterns are projected along the axis that the face looks along most.
Vec2 Projected(Vec3 position, Vec3 normal) {
    const Vec3 facing = Abs(normal);
    if (facing.y > 0.7f) return {position.x, position.z};
    return {facing.x > facing.z ? position.z : position.x, position.y};
}

void Append(Mesh& mesh, const Mesh& part, const Matrix& place, Paint paint) {
    const Matrix turn{Cross(place.y, place.z), Cross(place.z, place.x), Cross(place.x, place.y)};
    const float patternSize = PatternSize(paint.surface);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        const Vec3 position = place.Point(part.positions[i]);
        const Vec3 turned = turn.Vector(part.normals[i]);
        const Vec3 normal = turned / turned.Length();
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(Shaded(paint, position, normal));
        if (patternSize > 0) mesh.uvs.push_back(Projected(position, normal) / patternSize);
    }
    for (const std::uint32_t index : part.indices) mesh.indices.push_back(first + index);
}

/// The bounds of merged parts are mostly air, which the camera has to fly through. It is the
/// colliders of real walls that hold it back.
void LetCameraThrough(Bounds& bounds) {
    if (bounds.Size().y <= OverheadHeight && bounds.Min().y <= OverheadHeight) return;
    if (bounds.Size().x < BuildingLength) {
        bounds.extents.z = std::max(bounds.extents.z, BuildingLength / 2);
    }
}

}  // namespace

void Scenery::Add(const Mesh& part, const Mesh& distant, const Matrix& place, Paint paint) {
    const Bounds bounds = BoundsOf(part).Transformed(place);
    Batch& batch = batches[{RoundToInt(bounds.center.x / options.stretchLength), paint.surface}];
    Append(batch.near, part, place, paint);
    if (!IsSmall(bounds.Size())) Append(batch.distant, distant, place, paint);
}

void Scenery::Bake(Object& parent) {
    for (auto& [key, batch] : batches) {
        const Surface surface = key.second;
        Mesh& mesh = batch.near;
        mesh.ComputeBounds();
        LetCameraThrough(mesh.bounds);
        if (!batch.distant.indices.empty()) {
            batch.distant.deviation = DistantDeviation;
            mesh.coarser = Share(std::move(batch.distant));
        }

        const bool casts =
            options.shadows && surface != Surface::Glow && mesh.bounds.Max().y > FlatHeight;
        Object* object = CreateMeshObject(
            "Canh", &parent, std::make_shared<const Mesh>(std::move(mesh)), MaterialOf(surface));
        object->layer = parent.layer;
        object->Get<MeshRenderer>()->castShadows = casts;
    }
    batches.clear();
}

}  // namespace Town
