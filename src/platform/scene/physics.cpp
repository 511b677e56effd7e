/*
 * Answers ray and sphere queries by testing the running colliders one after another. ForEachHit is
 * the loop behind all three queries: it filters triggers, rejects on world bounds, then asks the
 * collider's Sweep; the queries differ in which hits they keep. The sweeps undo the object's turn
 * but put its scale into the shape, so distances and the sphere's radius keep their world size.
 */
#include "platform/scene/physics.h"

namespace {

using Physics::Hit;
using Physics::Triggers;

/// The smaller t at which |offset + t * velocity| equals the radius.
std::optional<float> FirstReach(Vec3 offset, Vec3 velocity, float radius) {
    // Solves a*t^2 + 2*b*t + c = 0 with the twos cancelled. From 5 in front of a centre, at unit
    // speed and radius 1, b is -5 and the discriminant 25 - 24 = 1, so t is 4. A start inside
    // gives a negative t.
    const float a = velocity.SqrLength();
    const float b = Dot(offset, velocity);
    const float discriminant = b * b - a * (offset.SqrLength() - radius * radius);
    if (a == 0 || discriminant < 0) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 gap = Abs(a.center - b.center) - a.extents - b.extents;
    return gap.x <= 0 && gap.z <= 0 && gap.y <= 0;
}

void ForEachHit(const Ray& ray, float radius, float length, Triggers triggers, auto visit) {
    // The length must be finite: infinity turns the gaps in Overlap into NaN, and nothing would be
    // hit.
    const Bounds swept =
        Bounds{ray.At(length / 2), Abs(ray.direction) * (length / 2)}.Grown(radius);
    for (Collider* collider : Collider::AllRunning()) {
        if (collider->IsTrigger() && triggers == Triggers::Ignore) continue;
        if (!Overlap(swept, collider->WorldBounds())) continue;

        const std::optional<float> distance = collider->Sweep(ray, radius);
        if (distance && *distance <= length) visit(Hit{collider, *distance, ray.At(*distance)});
    }
}

}  // namespace

// The sphere is taken as a ray against the box grown by its radius, corners left square.
std::optional<float> BoxCollider::Sweep(const Ray& ray, float radius) const {
    const Matrix& toWorld = object->LocalToWorld();
    const Vec3 scale{toWorld.x.Length(), toWorld.y.Length(), toWorld.z.Length()};
    const Quat unturn = object->Rotation().Inverse();
    const Bounds grown = Bounds{{}, local.extents * scale}.Grown(radius);
    const std::optional<float> distance = grown.Intersect(
        {unturn * (ray.origin - toWorld.Point(local.center)), unturn * ray.direction});
    // An empty optional compares below any number, so a miss and a distance of zero or less both
    // end as nothing.
    return distance > 0 ? distance : std::nullopt;
}

void BoxCollider::CopyTo(Object& copy) const {
    copy.Add<BoxCollider>(local.center, local.Size(), role);
}

std::optional<float> CapsuleCollider::Sweep(const Ray& ray, float radius) const {
    const Matrix& toWorld = object->LocalToWorld();
    const float own = local.extents.x * toWorld.x.Length();
    // Height 2 and radius 0.5 leave a half shaft of 0.5. A height below twice the radius is
    // clamped to 0, which makes a sphere.
    const float halfShaft = std::max(local.extents.y * toWorld.y.Length() - own, 0.0f);
    const Quat unturn = object->Rotation().Inverse();
    const Ray seen{unturn * (ray.origin - toWorld.Point(local.center)), unturn * ray.direction};
    const float reach = own + radius;

    std::optional<float> first = FirstReach(seen.origin.Flat(), seen.direction.Flat(), reach);
    if (first && std::abs(seen.At(*first).y) > halfShaft) first.reset();
    // The smallest t wins even when negative. From inside the shaft the far end may lie ahead, but
    // the negative t of the side is kept and the last line turns it into nothing.
    for (const float end : {-halfShaft, halfShaft}) {
        const auto onEnd = FirstReach(seen.origin - Vec3::Up * end, seen.direction, reach);
        if (onEnd && (!first || onEnd < first)) first = onEnd;
    }
    return first > 0 ? first : std::nullopt;
}

std::vector<Hit> Physics::RaycastAll(const Ray& ray, float length, Triggers triggers) {
    std::vector<Hit> hits;
    ForEachHit(ray, 0, length, triggers, [&](const Hit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return hits;
}

std::span<Hit> Physics::Raycast(const Ray& ray, float length, Triggers triggers,
                                std::span<Hit> buffer) {
    std::size_t count = 0;
    ForEachHit(ray, 0, length, triggers, [&](const Hit& hit) {
        // Hits beyond a full buffer are dropped in visiting order, so the nearest may be among
        // them.
        if (count < buffer.size()) buffer[count++] = hit;
    });
    return buffer.first(count);
}

std::optional<Hit> Physics::SphereCast(const Ray& ray, float radius, float length,
                                       Triggers triggers) {
    std::optional<Hit> first;
    ForEachHit(ray, radius, length, triggers, [&](const Hit& hit) {
        if (!first || hit.distance < first->distance) first = hit;
    });
    return first;
}
