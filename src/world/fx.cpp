/*
 * Throws bursts of small cubes and keeps the ring mesh and glowing materials that others share.
 * The public calls choose a spray from the tables or build one, and Burst turns it into particles
 * with random direction, spin and life. Tick moves and shrinks them until their time is up, then
 * returns their cubes to a pool. Get takes from that pool first, so as many cubes exist as were
 * ever in flight at once.
 */
#include "world/fx.h"

#include <map>

#include "character/chibi.h"
#include "platform/core/clock.h"
#include "platform/core/lists.h"
#include "platform/core/random.h"
#include "platform/scene/renderers.h"

namespace {

constexpr Color Confetti[] = {"#ff4fa3"_rgb, "#ffd166"_rgb, "#06d6a0"_rgb, "#118ab2"_rgb,
                              "#ff7a1a"_rgb};
constexpr Color Sparkle[] = {"#9be7ff"_rgb, Color::White, "#cdf6ff"_rgb};
constexpr Color Fire[] = {"#ff5a1f"_rgb, "#ffb703"_rgb, "#ff8c1a"_rgb};
constexpr Color Bolt[] = {"#fff27a"_rgb, Color::White, "#9be7ff"_rgb};
constexpr Color Glint[] = {"#7fb6ff"_rgb, Color::White};
constexpr Color Epic[] = {"#b98bff"_rgb, "#e3d1ff"_rgb, Color::White};
constexpr Color Gold[] = {"#ffd34d"_rgb, "#fff1b0"_rgb, "#f5b700"_rgb};
constexpr Color UltraCol[] = {"#ffd34d"_rgb, Color::White, "#ff2e63"_rgb, "#ff8c1a"_rgb};

// A spray is: colours, count, spread, size, up, gravity.

constexpr struct {
    std::string_view id;
    Spray spray;
} WornEffects[] = {
    {"fx_sparkle", {Sparkle, 4, 1.2f, 0.07f, 1.5f, 0.2f}},
    {"fx_confetti", {Confetti, 6, 2.4f, 0.09f, 3, 4}},
    {"fx_fire", {Fire, 5, 0.8f, 0.12f, 2.2f, -1}},
    {"fx_lightning", {Bolt, 7, 3.2f, 0.06f, 4.5f, 3}},
};

constexpr struct {
    // A tier may have several rows, and each is rolled on its own. Tier 4 throws its low spray
    // each time and adds the golden one, 1.7 above the feet, in about 35 of 100 bursts. Tier 0 has
    // no row and shows nothing.
    int tier;
    float chance;
    float height;
    Spray spray;
} AuraBursts[] = {
    {1, 1, 1.1f, {Glint, 1, 0.6f, 0.05f, 0.7f, -0.3f}},
    {2, 1, 1.1f, {Epic, 2, 0.8f, 0.06f, 0.9f, -0.4f}},
    {3, 1, 0.2f, {Gold, 3, 0.7f, 0.07f, 1.6f, -0.6f}},
    {4, 1, 0.15f, {UltraCol, 4, 0.6f, 0.085f, 2.2f, -1.2f}},
    {4, 0.35f, 1.7f, {Gold, 2, 1.4f, 0.05f, 1.2f, 1}},
};

constexpr float BirthRadius = 0.25f;
constexpr Vec3 TumbleRate{200, 300, 0};

Mesh RingMesh() {
    constexpr std::uint32_t Segments = 40;
    constexpr float InnerRadius = 0.78f;

    Mesh mesh{.name = "Ring"};
    for (std::uint32_t i = 0; i < Segments; ++i) {
        const float angle = 2 * Pi * i / Segments;
        const Vec3 outer{std::cos(angle), 0, std::sin(angle)};
        // Each segment adds an inner vertex at 2i and an outer one at 2i + 1, and borrows the next
        // segment's pair. The remainder closes the band: segment 39 gets next = 0 and joins the
        // first pair.
        const std::uint32_t next = 2 * ((i + 1) % Segments);
        mesh.positions.insert(mesh.positions.end(), {outer * InnerRadius, outer});
        mesh.indices.insert(mesh.indices.end(),
                            {2 * i, next, 2 * i + 1, 2 * i + 1, next, next + 1});
    }
    return mesh;
}

}  // namespace

Fx& Fx::I() {
    static Ref<Fx> inst;
    // Made whenever the reference is empty, so callers need no set-up. The cubes become children
    // of this object.
    if (!inst) inst = Object::Create("Fx")->Add<Fx>();
    return *inst;
}

void Fx::Burst(Vec3 position, const Spray& spray) {
    Fx& fx = I();
    for (int i = 0; i < spray.count; ++i) {
        MeshRenderer& cube = fx.Get();
        cube.object->SetLocalPosition(position + Random::InsideUnitSphere() * BirthRadius);
        cube.object->SetLocalScale(spray.size);
        cube.object->SetLocalRotation(Random::Rotation());
        // A pooled cube still has the size, turn and material of its last flight, so all of them
        // are set anew here.
        cube.material = Chibi::Mat(Random::Pick(spray.colors));

        Vec3 velocity = Random::InsideUnitSphere() * spray.spread;
        // The absolute value keeps particles from starting downwards. For LevelUp, with spread 4
        // and up 5, the upward speed lies between 3 and 9.
        velocity.y = std::abs(velocity.y) + Random::Range(0.6f, 1) * spray.up;
        const float life = Random::Range(0.6f, 1.1f);
        // Life goes in twice: one copy runs down and the other stays as the measure for shrinking.
        fx.live.push_back({&cube, velocity, life, life, spray.size, spray.gravity});
    }
}

void Fx::ForEffect(std::string_view fxId, Vec3 position) {
    for (const auto& effect : WornEffects) {
        if (effect.id == fxId) Burst(position, effect.spray);
    }
}

void Fx::LevelUp(Vec3 position) {
    Burst(position, {Confetti, 40, 4, 0.12f, 5, 6});
}

void Fx::Ultra(Vec3 position) {
    Burst(position, {UltraCol, 60, 5, 0.13f, 6, 5});
    Burst(position, {Gold, 30, 2, 0.09f, 8, 3});
}

void Fx::Aura(int tier, Vec3 feet) {
    // There is no early exit, since several rows can match one tier.
    for (const auto& burst : AuraBursts) {
        if (burst.tier == tier && Random::Chance(burst.chance)) {
            Burst(feet + Vec3::Up * burst.height, burst.spray);
        }
    }
}

MaterialPtr Fx::Glow(Color color, float power) {
    static std::map<Color, MaterialPtr> glowCache;
    // The key is the colour alone, which is why a later call with another power gets the first
    // material back.
    MaterialPtr& cached = glowCache[color];
    if (!cached) {
        // Works on a copy, because the material from Chibi::Mat is also used by the ordinary cubes
        // and must not start to glow.
        Material glowing = *Chibi::Mat(color);
        glowing.emission = color * power;
        glowing.doubleSided = true;
        cached = Share(glowing);
    }
    return cached;
}

const MeshPtr& Fx::Ring() {
    // Built on the first call and shared by all callers after that.
    static const MeshPtr ringMesh = Share(RingMesh());
    return ringMesh;
}

void Fx::Tick() {
    const float dt = Time::Delta();
    for (P& particle : live) {
        Object& cube = *particle.t->object;
        particle.life -= dt;
        if (particle.life <= 0) {
            // The cube goes back to the pool here, but its entry stays in the list until the loop
            // is over, since erasing now would upset the iteration.
            cube.SetActive(false);
            pool.push_back(particle.t);
            continue;
        }
        // Gravity is subtracted, so a negative value speeds the particle upwards.
        particle.v.y -= particle.grav * dt;
        cube.SetLocalPosition(cube.LocalPosition() + particle.v * dt);
        cube.Rotate(TumbleRate * dt);
        // Shrinks evenly to nothing: a cube born at 0.12 with a life of 1 second measures 0.06
        // after half a second.
        cube.SetLocalScale(particle.size * particle.life / particle.max);
    }
    // This test must match the one in the loop. An entry that stayed after its cube was pooled
    // would go on moving a cube that a new burst may be using.
    std::erase_if(live, [](const P& particle) { return particle.life <= 0; });
}

MeshRenderer& Fx::Get() {
    if (pool.empty()) {
        Object* cube = CreateShape(Shape::Cube, object, Chibi::Mat(Color::White));
        CastNoShadow(*cube);
        return *cube->Get<MeshRenderer>();
    }
    MeshRenderer& cube = *pool.back();
    pool.pop_back();
    // Tick switched the cube off when it entered the pool.
    cube.object->SetActive(true);
    return cube;
}
