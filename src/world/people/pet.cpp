/*
 * Builds a small animal out of simple shapes and makes it follow its owner. Spawn places it at the
 * owner's heel and Build assembles the parts that AnatomyOf describes for its kind. Tick then runs
 * the behaviour: it finds the target, trots or idles, works out the height from trot, hop and
 * hover, and finally swings the legs and tail. Trot advances the phase that Swing reads, so the
 * order matters.
 */
#include "world/people/pet.h"

#include "character/chibi.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "world/agent.h"

namespace {

constexpr float HeelOffset = 0.9f;
constexpr float CatchesUpBeyond = 10;
constexpr float RestsWithin = 0.35f;
constexpr float TopSpeed = 7;
constexpr float HopSeconds = 0.5f;

constexpr Color Eye = "#1b1b1b"_rgb;
constexpr Color Horn = "#f5c542"_rgb;
// Tips an upright capsule or cylinder forward so that it lies along the body's length.
constexpr Vec3 Lying{90, 0, 0};
// Front left, front right, back left, back right. Swing depends on this order to pair the diagonal
// legs.
constexpr Vec3 Hips[] = {
    {-0.1f, 0.16f, 0.14f}, {0.1f, 0.16f, 0.14f}, {-0.1f, 0.16f, -0.14f}, {0.1f, 0.16f, -0.14f}};

constexpr Vec3 Even(float size) {
    return Vec3::One * size;
}

/// What sets one kind of animal apart. Pairs are written for the right side.
struct Anatomy {
    // Trunk, wings and tail are attached to the model, but face and ears to the head, so the
    // offsets of those two are relative to the head.
    std::vector<Chibi::PartDef> trunk;
    Chibi::PartDef head;
    std::vector<Chibi::PartDef> face;
    Chibi::PartDef ears;
    std::optional<Chibi::PartDef> wings;
    Chibi::PartDef tail;
    Color legs;
};

Anatomy AnatomyOf(int kind, Color base) {
    using enum Shape;
    const Color dark = Chibi::Dk(base, 0.35f);
    const Color light = Chibi::Lt(base, 0.65f);
    switch (kind) {
        case Pet::Cat:
            return {.trunk = {{Capsule, {0, 0.3f, 0}, {0.34f, 0.26f, 0.34f}, base, Lying}},
                    .head = {Sphere, {0, 0.5f, 0.26f}, Even(0.32f), base},
                    .ears = {Cube, {0.3f, 0.42f, 0}, {0.25f, 0.25f, 0.12f}, dark, {0, 0, 45}},
                    .tail = {Capsule, {0, 0.5f, -0.3f}, {0.07f, 0.22f, 0.07f}, dark, {-25, 0, 0}},
                    .legs = base};
        case Pet::Pig:
            return {.trunk = {{Sphere, {0, 0.32f, 0}, {0.5f, 0.42f, 0.62f}, base}},
                    .head = {Sphere, {0, 0.42f, 0.3f}, Even(0.34f), base},
                    .face = {{Cylinder, {0, -0.08f, 0.5f}, {0.4f, 0.1f, 0.32f}, dark, Lying}},
                    .ears = {Cube, {0.3f, 0.42f, 0}, {0.22f, 0.22f, 0.08f}, dark, {20, 0, 45}},
                    .tail = {Sphere, {0, 0.42f, -0.32f}, Even(0.08f), dark},
                    .legs = dark};
        case Pet::Dragon:
            return {
                .trunk = {{Capsule, {0, 0.3f, 0}, {0.3f, 0.28f, 0.3f}, base, Lying}},
                .head = {Sphere, {0, 0.5f, 0.28f}, Even(0.3f), base},
                .ears = {Capsule, {0.22f, 0.45f, -0.1f}, {0.08f, 0.18f, 0.08f}, Horn, {-30, 0, 0}},
                .wings = {{Cube, {0.22f, 0.5f, -0.02f}, {0.32f, 0.03f, 0.26f}, dark, {0, 0, 25}}},
                .tail = {Capsule, {0, 0.3f, -0.38f}, {0.1f, 0.22f, 0.1f}, dark, {-70, 0, 0}},
                .legs = base};
        // Also catches any kind without a case of its own, so an unknown style still gets a
        // complete animal.
        default:
            return {.trunk = {{Capsule, {0, 0.3f, 0}, {0.34f, 0.32f, 0.34f}, base, Lying},
                              {Capsule, {0, 0.24f, 0.04f}, {0.26f, 0.26f, 0.2f}, light, Lying}},
                    .head = {Sphere, {0, 0.5f, 0.3f}, Even(0.3f), base},
                    .face = {{Sphere, {0, -0.15f, 0.42f}, {0.45f, 0.35f, 0.45f}, light},
                             {Sphere, {0, -0.08f, 0.62f}, Even(0.14f), Eye}},
                    .ears = {Cube, {0.28f, 0.5f, -0.05f}, {0.2f, 0.35f, 0.08f}, dark, {0, 0, -18}},
                    .tail = {Sphere, {0, 0.38f, -0.36f}, Even(0.12f), base},
                    .legs = base};
    }
}

}  // namespace

Pet* Pet::Spawn(Object& owner, const CosItem& item) {
    Pet* pet = Object::Create("Thu cung " + item.name)->Add<Pet>();
    pet->owner = &owner;
    pet->kind = item.style;
    // Heel needs the owner and Build needs the kind, so both are set before these calls.
    pet->object->SetPosition(pet->Heel());
    pet->Build(item.color);
    return pet;
}

void Pet::Build(Color color) {
    const Anatomy anatomy = AnatomyOf(kind, color);
    model = Object::Create("Model", object);
    // Lifts the dragon's body half a unit above its object, in addition to the hover that Tick
    // adds.
    if (kind == Dragon) model->SetLocalPosition({0, 0.5f, 0});
    for (const Chibi::PartDef& part : anatomy.trunk) Chibi::Part(model, part);
    if (anatomy.wings) Chibi::Pairs(model, {*anatomy.wings});

    head = Chibi::Part(model, anatomy.head);
    for (const Chibi::PartDef& part : anatomy.face) Chibi::Part(head, part);
    // The eyes are the same for every kind and are added here with the ears, as a mirrored pair.
    Chibi::Pairs(head, {anatomy.ears, {Shape::Sphere, {0.17f, 0.1f, 0.4f}, Even(0.13f), Eye}});

    tail = Chibi::Part(model, anatomy.tail);
    // Kept so that Swing can sway the tail around its resting angle instead of adding turn upon
    // turn.
    tailRest = tail->LocalRotation();
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // An empty object at the hip serves as the pivot. The cylinder hangs 0.07 below it, so
        // rotating the pivot swings the foot.
        legs[i] = Object::Create("Chan", model);
        legs[i]->SetLocalPosition(Hips[i]);
        Chibi::Part(legs[i], {Shape::Cylinder, {0, -0.07f, 0}, Even(0.08f), anatomy.legs});
    }
}

Vec3 Pet::Heel() const {
    // Goes 0.9 to the right and 0.9 back, about 1.27 from the owner.
    return owner->Position() + (owner->Right() - owner->Forward()) * HeelOffset;
}

void Pet::Tick() {
    // Nobody else has to clean up the pet: once its owner is gone, it removes itself.
    if (!owner) return object->Destroy();
    model->SetActive(owner->ActiveInScene());
    if (!model->Active()) return;

    // A pet with a fixed spot is put there on each tick, so the flat distance below is zero and it
    // idles rather than follows.
    if (spot) object->SetPosition(*spot);
    const Vec3 ahead = (spot.value_or(Heel()) - object->Position()).Flat();
    // Too far to trot, for example after the owner was moved to another place, so it jumps
    // straight to the heel.
    if (ahead.Length() > CatchesUpBeyond) return object->SetPosition(Heel().Flat());

    const float dt = Time::Delta();
    const bool walking = ahead.Length() > RestsWithin;
    if (!walking) Idle(dt);
    // Height is computed afresh on each tick, not added to the last one, so it can't drift. Hop is
    // called while walking too, which lets a hop begun at rest finish.
    float height = (walking ? Trot(ahead, dt) : 0) + Hop(dt);
    // The hover swings between 0.02 and 0.18.
    if (kind == Dragon) height += 0.08f * std::sin(3 * Time::Now()) + 0.1f;
    object->SetPosition(VecExt::With(object->Position(), {.y = height}));
    Swing(walking);
}

float Pet::Trot(Vec3 ahead, float dt) {
    const float distance = ahead.Length();
    // Speed grows with distance and is capped at 7, which is reached about 2.9 units away; at 1
    // unit it is 2.4. The outer min prevents overshooting the target on a long frame.
    const float step = std::min(distance, dt * std::min(2.4f * distance, TopSpeed));
    TurnToward(*object, ahead, 10 * dt);
    // The distance can't be zero here, because Tick calls Trot only beyond RestsWithin.
    object->SetPosition(object->Position() + ahead * (step / distance));
    phase += 14 * dt;
    // The absolute value gives two bounces for each full swing of the legs.
    return 0.06f * std::abs(std::sin(phase));
}

void Pet::Idle(float dt) {
    const Vec3 toOwner = (owner->Position() - object->Position()).Flat();
    // Too close to the owner there is no useful direction to turn to.
    if (toOwner.Length() > 0.1f) TurnToward(*object, toOwner, 4 * dt);

    nextHop -= dt;
    if (nextHop > 0) return;
    // Counts down only while idle, so a pet that keeps walking starts no new hop.
    nextHop = Random::Range(4, 9);
    hopT = HopSeconds;
}

float Pet::Hop(float dt) {
    if (hopT <= 0) return 0;
    hopT -= dt;
    // hopT runs from 0.5 down to 0, which takes the sine through half a wave. At 0.25 seconds left
    // the pet is at its peak of 0.25.
    return 0.25f * std::sin((1 - hopT / HopSeconds) * Pi);
}

// Diagonal legs swing together.
void Pet::Swing(bool walking) {
    const float stride = walking ? 35 * std::sin(phase) : 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // i % 3 is 0 for legs 0 and 3, front left and back right; legs 1 and 2 get the opposite
        // angle. At rest the stride is 0 and the legs hang straight.
        legs[i]->SetLocalRotation(Quat::AngleAxis(i % 3 == 0 ? stride : -stride, Vec3::Right));
    }
    // The tail wags by up to 30 degrees to either side, faster when walking. It follows the clock,
    // not the phase, so it keeps moving at rest.
    tail->SetLocalRotation(Quat::Yaw(30 * std::sin((walking ? 18 : 8) * Time::Now())) * tailRest);
}
