/*
 * Assembles motorbikes and bicycles from primitive shapes. Each builder makes one scaled child
 * object under the owner, hangs the parts on it in unscaled model units with +z as the front, and
 * returns a fixed seat height. The number alone decides paint and load, with nothing random, so
 * the same number gives the same model again. A motorbike also gets its cargo from a table of
 * loader functions, while a bicycle has at most a front basket.
 */
#include "character/chibi.h"
#include "platform/core/lists.h"
#include "world/fx.h"
#include "world/street/vehicle.h"

namespace {

using enum Shape;
using Finish = Chibi::Finish;

constexpr float MotoScale = 1.6f;
constexpr float BikeScale = 1.5f;
constexpr float MotoSeat = 0.88f;
constexpr float BikeSeat = 0.63f;

// Indexed by the remainder of the vehicle's number, so a colour added or moved here repaints
// existing vehicles.
constexpr std::array Paint = {"#d62828"_rgb, "#1d3557"_rgb, "#f1faee"_rgb, "#2a9d8f"_rgb,
                              "#111317"_rgb, "#f4a261"_rgb, "#8e5bd8"_rgb};
constexpr std::array Balloons = {"#ff4fa3"_rgb, "#ffd166"_rgb, "#06d6a0"_rgb,
                                 "#118ab2"_rgb, "#ff7a1a"_rgb, "#9b5de5"_rgb};
constexpr Color Rubber = "#16181c"_rgb;
/// Lays a cylinder's axis from side to side.
constexpr Vec3 Across{0, 0, 90};
/// Where cargo sits.
constexpr float RackZ = -0.62f;

Finish Chrome() {
    return {"#a3acb8"_rgb, 0.75f, 0.8f};
}

// The scale goes on this child and not on the owner, so whatever else hangs under the owner keeps
// its size.
Object* Body(Object& owner, float scale) {
    Object* body = Object::Create("Than xe", &owner);
    body->SetLocalScale(scale);
    return body;
}

// Fills the first slot of the cargo table, so the builder can call its pick without a null check.
void LoadNothing(Object* /*body*/) {}

void LoadDeliveryBox(Object* body) {
    Chibi::Parts(body, {
                           {Cube, {0, 1.08f, RackZ}, {0.55f, 0.5f, 0.5f}, {"#e63946"_rgb, 0.4f}},
                           {Cube, {0, 1.08f, -0.88f}, {0.4f, 0.12f, 0.02f}, {Color::White, 0.5f}},
                       });
}

void LoadParcels(Object* body) {
    // Centres are at 0.95, 1.23 and 1.51. Each parcel is 0.26 high in a step of 0.28, which leaves
    // a gap of 0.02 between them.
    for (int k = 0; k < 3; ++k) {
        const Finish paper{k % 2 == 0 ? "#f5c542"_rgb : "#2f80ed"_rgb, 0.4f};
        Chibi::Part(body, {Cube, {0, 0.95f + 0.28f * k, RackZ}, {0.6f, 0.26f, 0.45f}, paper});
    }
}

void LoadBalloons(Object* body) {
    Chibi::Part(body, {Cylinder, {0, 1.4f, -0.6f}, {0.03f, 0.7f, 0.03f}, Chrome()});
    for (int k = 0; k < Count(Balloons); ++k) {
        // A sixth of a turn for each balloon, which closes the ring only while the palette holds
        // six colours. Odd ones float 0.25 higher.
        const float angle = k * Pi / 3;
        const Vec3 at{0.35f * std::cos(angle), 2.3f + 0.25f * (k % 2),
                      0.35f * std::sin(angle) - 0.6f};
        Chibi::Part(body, {Sphere, at, {0.36f, 0.42f, 0.36f}, {Balloons[k], 0.8f}});
    }
}

void LoadFlowers(Object* body) {
    Chibi::Part(body, {Cylinder, {0, 0.98f, RackZ}, {0.6f, 0.18f, 0.6f}, {"#a0703c"_rgb, 0.3f}});
    for (int k = 0; k < 7; ++k) {
        // The index is used directly as radians. Seven flowers reach 6 of the 6.28 in a full turn,
        // so they go round once without overlapping the first.
        const float angle = k;
        const Vec3 at{0.2f * std::cos(angle), 1.22f, 0.2f * std::sin(angle) + RackZ};
        const Finish petals{k % 2 == 0 ? "#ff6fae"_rgb : "#ffd166"_rgb, 0.3f};
        Chibi::Part(body, {Sphere, at, Vec3::One * 0.16f, petals});
    }
}

// The order matters, as the number's remainder by five picks the entry. With seven paints, a
// pairing of paint and cargo comes back only after 35 numbers.
constexpr std::array Cargoes = {LoadNothing, LoadDeliveryBox, LoadParcels, LoadBalloons,
                                LoadFlowers};

}  // namespace

// The number must not be negative, because its remainders index both tables. Number 12 gets paint
// 12 % 7 = 5, the orange, and cargo 12 % 5 = 2, the parcels.
float Vehicle::BuildMoto(Object& owner, int number) {
    const Finish paint{Paint[number % Count(Paint)], 0.7f, 0.25f};
    const Finish dark{Rubber, 0.35f};
    Object* body = Body(owner, MotoScale);

    Chibi::Parts(
        body,
        {
            {Sphere, {0, 0.58f, -0.28f}, {0.44f, 0.42f, 0.92f}, paint},              // Body
            {Capsule, {0, 0.68f, 0.44f}, {0.38f, 0.34f, 0.2f}, paint, {-14, 0, 0}},  // Shield
            {Cube, {0, 0.34f, 0.1f}, {0.34f, 0.07f, 0.55f}, dark},                   // Footboard
            {Sphere, {0, 0.82f, -0.25f}, {0.32f, 0.13f, 0.78f}, {"#2a1d18"_rgb, 0.55f}},  // Seat
            {Capsule, {0, 1, 0.52f}, {0.18f, 0.16f, 0.18f}, paint},                       // Head
            {Cylinder, {0, 1.08f, 0.5f}, {0.035f, 0.34f, 0.035f}, Chrome(), Across},      // Bar
            {Sphere, {0, 0.5f, 0.64f}, {0.16f, 0.1f, 0.42f}, paint},                   // Mudguard
            {Cube, {0, 0.45f, -0.78f}, {0.2f, 0.12f, 0.015f}, {"#f2f2f2"_rgb, 0.4f}},  // Plate
        });
    Chibi::Pairs(
        body,
        {
            {Cylinder, {0.24f, 1.2f, 0.5f}, {0.015f, 0.12f, 0.015f}, dark},   // Stalks
            {Sphere, {0.27f, 1.33f, 0.5f}, {0.12f, 0.08f, 0.03f}, Chrome()},  // Mirrors
            {Sphere, {0.17f, 0.62f, -0.72f}, {0.08f, 0.06f, 0.04f}, Fx::Glow("#ff3b3b"_rgb, 1.6f)},
        });
    for (const float axleZ : {0.62f, -0.56f}) {
        Chibi::Parts(body,
                     {
                         {Cylinder, {0, 0.27f, axleZ}, {0.52f, 0.05f, 0.52f}, dark, Across},
                         {Cylinder, {0, 0.27f, axleZ}, {0.24f, 0.055f, 0.24f}, Chrome(), Across},
                     });
    }
    // The headlight is built by itself because the returned part is needed to switch off its
    // shadow.
    CastNoShadow(
        *Chibi::Part(body, {Sphere, {0, 1, 0.64f}, Vec3::One * 0.12f, Fx::Glow("#fff4d6"_rgb, 2)}));

    Cargoes[number % Count(Cargoes)](body);
    return MotoSeat;
}

float Vehicle::BuildBicycle(Object& owner, int number) {
    // The shift by 3 keeps a bicycle from matching the motorbike of the same number: 0 is teal
    // here and red there.
    const Finish paint{Paint[(number + 3) % Count(Paint)], 0.6f, 0.4f};
    const Finish dark{Rubber, 0.3f};
    Object* body = Body(owner, BikeScale);

    Chibi::Parts(
        body, {
                  {Cylinder, {0, 0.33f, 0.5f}, {0.66f, 0.02f, 0.66f}, dark, Across},  // Front wheel
                  {Cylinder, {0, 0.33f, -0.5f}, {0.66f, 0.02f, 0.66f}, dark, Across},  // Rear wheel
                  {Cube, {0, 0.55f, 0}, {0.05f, 0.05f, 1}, paint},                     // Top tube
                  {Cube, {0, 0.5f, -0.2f}, {0.05f, 0.5f, 0.05f}, paint, {-15, 0, 0}},  // Seat tube
                  {Cube, {0, 0.75f, -0.25f}, {0.16f, 0.05f, 0.26f}, dark},             // Saddle
                  {Cube, {0, 0.9f, 0.45f}, {0.5f, 0.04f, 0.04f}, paint},               // Handlebar
                  {Cube, {0, 0.72f, 0.5f}, {0.04f, 0.4f, 0.04f}, paint},               // Fork
              });
    // Even numbers carry a basket in front of the handlebar.
    if (number % 2 == 0) {
        Chibi::Part(body, {Cube, {0, 0.85f, 0.66f}, {0.34f, 0.2f, 0.22f}, {"#c49a6c"_rgb, 0.3f}});
    }
    return BikeSeat;
}
